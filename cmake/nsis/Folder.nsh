; The folder Setup installs into: the earlier installation's, else the one
; /D= or the folder page names, else the scope's default. Every folder is
; put into Windows' own full form (GetFullPathNameW: / is a separator, .\
; and ..\ and a doubled \ are resolved) and judged by one function,
; JudgeFolder; that full form is what Setup installs into, stores in the
; entry and the uninstaller compares. NSIS itself would drop characters
; that cannot stand in a name, so the folder is read as it was typed: from
; the command line, and from the page's field.

Var ASKED        ; the folder /D= named, as it was given
Var FOLDER_STATE ; JudgeFolder's answer

!macro FULL_FORM_FUNCTION un
  ; FullForm: $R0 in Windows' full form, for a folder that exists in its
  ; long names, without a backslash at its end but a drive's; "" where
  ; Windows cannot give one.
  Function ${un}FullForm
    System::Call 'kernel32::GetFullPathNameW(w R0, i ${NSIS_MAX_STRLEN}, w .R1, p 0) i .R2'
    ${If} $R2 = 0
    ${OrIf} $R2 >= ${NSIS_MAX_STRLEN}
      StrCpy $R0 ""
      Return
    ${EndIf}
    StrCpy $R0 $R1
    System::Call 'kernel32::GetLongPathNameW(w R0, w .R1, i ${NSIS_MAX_STRLEN}) i .R2'
    ${If} $R2 > 0
    ${AndIf} $R2 < ${NSIS_MAX_STRLEN}
      StrCpy $R0 $R1
    ${EndIf}
    StrLen $R2 $R0
    StrCpy $R1 $R0 1 -1
    ${If} $R2 > 3
    ${AndIf} $R1 == "\"
      StrCpy $R0 $R0 -1
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro FULL_FORM_FUNCTION ""
!insertmacro FULL_FORM_FUNCTION un.

; FolderAsked: the /D=FOLDER of the command line, as it was given, in
; $ASKED. NSIS takes the rest of the line after it.
Function FolderAsked
  System::Call 'kernel32::GetCommandLineW() w .R0'
  StrLen $R1 $R0
  StrCpy $R2 0
  ${DoWhile} $R2 < $R1
    StrCpy $R3 $R0 4 $R2
    ${If} $R3 S== " /D="
      IntOp $R2 $R2 + 4
      StrCpy $ASKED $R0 "" $R2
      Return
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
FunctionEnd

; TypedForm: what Windows would not take in the folder $R9 as typed, in
; $FOLDER_STATE (else left as it is): a path without its drive, one on a
; network share or a device, a character that cannot stand in a name, a
; name that ends with a dot or a space (which Windows would drop).
Function TypedForm
  StrCpy $R1 $R9 1
  StrCpy $R2 $R9 1 1
  StrCpy $R3 $R9 1 2
  ${If} $R1 == "/"
    StrCpy $R1 "\"
  ${EndIf}
  ${If} $R2 == "/"
    StrCpy $R2 "\"
  ${EndIf}
  ${If} $R3 == "/"
    StrCpy $R3 "\"
  ${EndIf}
  ${If} "$R1$R2" == "\\"
    ${If} $R3 == "?"
    ${OrIf} $R3 == "."
      StrCpy $FOLDER_STATE "$R9 is a device path, which Setup does not take: give a drive and folders, such as C:\Games\${NAME}."
    ${Else}
      StrCpy $FOLDER_STATE "$R9 is a folder on a network share. Setup installs ${NAME} on a drive of this computer: choose a folder such as C:\Games\${NAME}."
    ${EndIf}
    Return
  ${ElseIf} "$R2$R3" != ":\"
    StrCpy $FOLDER_STATE "$R9 is not a full path: give it with its drive, such as C:\Games\${NAME}."
    Return
  ${EndIf}
  ; Each character after the drive's, and each name between separators
  ; ($R5, with its last character in $R6).
  StrCpy $R2 2
  StrCpy $R5 ""
  ${Do}
    StrCpy $R4 $R9 1 $R2
    ${If} $R4 == "\"
    ${OrIf} $R4 == "/"
    ${OrIf} $R4 == ""
      StrCpy $R6 $R5 1 -1
      ${If} $R5 == "."
      ${OrIf} $R5 == ".."
        StrCpy $R6 ""
      ${EndIf}
      ${If} $R6 == "."
      ${OrIf} $R6 == " "
        StrCpy $FOLDER_STATE "Windows does not allow a folder's name to end with a dot or a space, as $\"$R5$\" does in $R9. Choose a name without one at its end."
        Return
      ${EndIf}
      ${IfThen} $R4 == "" ${|} ${Break} ${|}
      StrCpy $R5 ""
    ${Else}
      ${If} $R4 == "<"
      ${OrIf} $R4 == ">"
      ${OrIf} $R4 == ":"
      ${OrIf} $R4 == "$\""
      ${OrIf} $R4 == "|"
      ${OrIf} $R4 == "?"
      ${OrIf} $R4 == "*"
        StrCpy $FOLDER_STATE "Windows does not allow $R4 in a folder's name, as in $R9. Choose a name without any of < > : $\" | ? *."
        Return
      ${EndIf}
      StrCpy $R5 "$R5$R4"
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
FunctionEnd

; JudgeFolder: whether the folder $R0, as typed or given, can take the
; installation. Puts it into its full form, in $INSTDIR where it can be
; used, and sets $FOLDER_STATE to "new" (missing or empty), "other" (a
; folder that holds other files), "earlier" (the folder of the installation
; Setup replaces) or the sentence that says what is wrong and what would do.
Function JudgeFolder
  StrCpy $R9 $R0
  StrCpy $FOLDER_STATE ""
  Call TypedForm
  ${IfThen} $FOLDER_STATE != "" ${|} Return ${|}
  Call FullForm
  StrCpy $R1 $R0 2 1
  StrLen $R2 $R0
  ${If} $R1 != ":\"
    StrCpy $FOLDER_STATE "Windows keeps the name of $R9 for a device: choose another name for the folder."
  ${ElseIf} $R2 <= 3
    StrCpy $FOLDER_STATE "${NAME} needs a folder of its own, not the whole drive $R0. Choose a folder on it, such as $R0${NAME}."
  ${ElseIf} $R2 > 240
    StrCpy $FOLDER_STATE "$R0 is too long a path: with the names of the game's files in it, Windows programs could not open them. Choose a shorter one."
  ${ElseIf} $EARLIER != ""
    StrCpy $FOLDER_STATE "earlier"
    ${IfThen} $R0 != $EARLIER ${|} StrCpy $FOLDER_STATE "${NAME} $EARLIER_VERSION is installed in $EARLIER. Setup can only replace it there, so it does not install into $R0. To install ${NAME} in another folder, uninstall it first." ${|}
  ${EndIf}
  ${IfThen} $FOLDER_STATE != "" ${|} Return ${|}
  StrCpy $R3 $R0 3
  !insertmacro ATTRIBUTES $R3
  Pop $R1
  ${If} $R1 = -1
    StrCpy $R3 $R0 2
    StrCpy $FOLDER_STATE "There is no drive $R3 on this computer. Choose a folder on a drive it has."
    Return
  ${EndIf}
  ; The folder itself or the nearest of its parents that exists, in $R3.
  StrCpy $R3 $R0
  ${Do}
    !insertmacro ATTRIBUTES $R3
    Pop $R1
    ${IfThen} $R1 <> -1 ${|} ${Break} ${|}
    ${GetParent} $R3 $R3
    StrLen $R2 $R3
    ${IfThen} $R2 = 2 ${|} StrCpy $R3 "$R3\" ${|}
  ${Loop}
  IntOp $R1 $R1 & ${FILE_ATTRIBUTE_DIRECTORY}
  StrCpy $FOLDER_STATE "new"
  ${If} $R1 = 0
  ${AndIf} $R3 == $R0
    StrCpy $FOLDER_STATE "$R0 is a file, not a folder. Choose another folder."
  ${ElseIf} $R1 = 0
    StrCpy $FOLDER_STATE "$R3 is a file, not a folder: there can be no folder $R0. Choose another folder."
  ${ElseIf} $R3 == $R0
    ${DirState} $R0 $R1
    ${IfThen} $R1 = 1 ${|} StrCpy $FOLDER_STATE "other" ${|}
  ${EndIf}
  ${If} $FOLDER_STATE == "new"
    ; The space the files take, in KB, against what the drive has free.
    SectionGetSize 0 $R1
    System::Call 'kernel32::GetDiskFreeSpaceExW(w R3, *l .R2, p 0, p 0) i .R4'
    System::Int64Op $R2 / 1024
    Pop $R2
    System::Int64Op $R2 < $R1
    Pop $R5
    ${If} $R4 <> 0
    ${AndIf} $R5 <> 0
      StrCpy $R3 $R0 2
      StrCpy $FOLDER_STATE "There is not enough free space on drive $R3 for ${NAME}. Choose a folder on another drive, or make room on this one."
    ${EndIf}
  ${EndIf}
  ${If} $FOLDER_STATE == "new"
  ${OrIf} $FOLDER_STATE == "other"
    StrCpy $INSTDIR $R0
  ${EndIf}
FunctionEnd

; ChooseFolder: $INSTDIR, once the scope is known. Silently, and wherever
; /D= names a folder other than the installation's, a folder that cannot
; be used is a failure here; on the pages, the folder page judges.
Function ChooseFolder
  ${If} $EARLIER != ""
    ${If} $ASKED != ""
      StrCpy $R0 $ASKED
      Call JudgeFolder
      ${IfThen} $FOLDER_STATE != "earlier" ${|} !insertmacro FAIL "$FOLDER_STATE" ${|}
    ${EndIf}
    StrCpy $INSTDIR $EARLIER
    Call CheckEarliersFiles ; Earlier.nsh
    Return
  ${EndIf}
  ${If} $ASKED != ""
    StrCpy $R0 $ASKED
  ${ElseIf} $GONE_FOLDER != ""
    StrCpy $R0 $GONE_FOLDER
  ${ElseIf} $SCOPE == AllUsers
    StrCpy $R0 "$PROGRAMFILES64\${FOLDER_NAME}"
  ${Else}
    Call UserPrograms ; Scope.nsh
    StrCpy $R0 "$R1\${FOLDER_NAME}"
  ${EndIf}
  StrCpy $INSTDIR $R0
  Call JudgeFolder
  ${IfNot} ${Silent}
    Return
  ${ElseIf} $FOLDER_STATE == "other"
    !insertmacro FAIL "$INSTDIR already holds other files. Setup installs ${NAME} only into a folder of its own, new or empty, such as $INSTDIR\${FOLDER_NAME}."
  ${ElseIf} $FOLDER_STATE != "new"
    !insertmacro FAIL "$FOLDER_STATE"
  ${EndIf}
FunctionEnd

!macro FOLDER_PAGE
  ; Over an installation, its folder is the one: no page. Install is never
  ; greyed out: a folder that cannot be used is said so on leaving.
  !define MUI_PAGE_HEADER_SUBTEXT "Choose the folder to install ${NAME} in."
  !define MUI_DIRECTORYPAGE_TEXT_TOP "${NAME} goes into a folder of its own, new or empty. Setup will install it in the folder below; to choose another, click Browse or type its path."
  !define MUI_DIRECTORYPAGE_VERIFYONLEAVE
  !define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderWhenReplacing
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE FolderChosen
  !insertmacro TITLE_ON_SHOW "" ^SetupCaption
  !insertmacro MUI_PAGE_DIRECTORY
!macroend

Function SkipFolderWhenReplacing
  ${IfThen} $EARLIER != "" ${|} Abort ${|}
FunctionEnd

; FOLDER_FIELD: the folder page's field, in $R8.
!macro FOLDER_FIELD
  FindWindow $R8 "#32770" "" $HWNDPARENT
  GetDlgItem $R8 $R8 1019
!macroend

; Leaving the folder page: a folder that cannot be used is said so, and for
; one that holds other files a folder of Letterfall's own in it is
; proposed; either way the page stays.
Function FolderChosen
  !insertmacro FOLDER_FIELD
  System::Call 'user32::GetWindowTextW(p R8, w .R0, i ${NSIS_MAX_STRLEN})'
  Call JudgeFolder
  ${If} $FOLDER_STATE == "new"
    ; The field in the full form too: NSIS reads $INSTDIR from it again,
    ; and would drop from what was typed what cannot stand in a name.
    SendMessage $R8 ${WM_SETTEXT} 0 "STR:$INSTDIR"
    Return
  ${ElseIf} $FOLDER_STATE == "other"
    StrCpy $R7 $INSTDIR
    StrCpy $R0 "$R7\${FOLDER_NAME}"
    Call JudgeFolder
    ${If} $FOLDER_STATE == "new"
      SendMessage $R8 ${WM_SETTEXT} 0 "STR:$INSTDIR"
      MessageBox MB_OK|MB_ICONINFORMATION "$R7 already holds other files. ${NAME} goes into a folder of its own: Setup proposes $INSTDIR. Click Install to install it there, or choose another folder."
    ${Else}
      MessageBox MB_OK|MB_ICONEXCLAMATION "$R7 already holds other files, and so does $R7\${FOLDER_NAME}: choose another folder for ${NAME}."
    ${EndIf}
  ${Else}
    MessageBox MB_OK|MB_ICONEXCLAMATION "$FOLDER_STATE"
  ${EndIf}
  Abort
FunctionEnd
