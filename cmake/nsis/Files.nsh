; The files and the folders they go into. Setup first checks that every
; file it would replace can be written, before anything changes; it makes
; the missing folders, the outermost with the scope's protection; and where
; a first install fails, it removes what it wrote.

Var REPLACED ; how many files Setup wrote over an installation's

; The protection that Setup gives the outermost folder it makes, and so
; everything in it, in SDDL: for anyone, Program Files' own (SYSTEM and
; administrators change it, users read and run it); for one user, that of
; their profile (they, SYSTEM and administrators). A folder made elsewhere,
; under C:\ say, would let every local user add files to it, such as a DLL
; that the game, or the uninstaller with administrator rights, would load
; from its own folder.
!define ALL_USERS_PROTECTION "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
!define OWNER_PROTECTION "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;"

; UserSid: the SID of the user this run is, as a string, in $R5.
Function UserSid
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .R0)' ; TOKEN_QUERY
  System::Call 'advapi32::GetTokenInformation(p R0, i 1, p 0, i 0, *i .R1)' ; TokenUser's size
  System::Alloc $R1
  Pop $R2
  System::Call 'advapi32::GetTokenInformation(p R0, i 1, p R2, i R1, *i .R1)'
  System::Call '*$R2(p .R3)' ; TOKEN_USER: the SID first
  System::Call 'advapi32::ConvertSidToStringSidW(p R3, *p .R4)'
  System::Call 'kernel32::lstrcpynW(w .R5, p R4, i ${NSIS_MAX_STRLEN})'
  System::Call 'kernel32::LocalFree(p R4)'
  System::Free $R2
  System::Call 'kernel32::CloseHandle(p R0)'
FunctionEnd

; MakeFolders: $INSTDIR and the folders above it that are missing; the
; outermost of them, in $CREATED, made with the scope's protection, which
; the others inherit.
Function MakeFolders
  StrCpy $CREATED ""
  StrCpy $R0 $INSTDIR
  ${Do}
    !insertmacro ATTRIBUTES $R0
    Pop $R1
    ${IfThen} $R1 <> -1 ${|} ${Break} ${|}
    StrCpy $CREATED $R0
    ${GetParent} $R0 $R0
  ${LoopUntil} $R0 == ""
  ${If} $CREATED != ""
    ${If} $SCOPE == AllUsers
      StrCpy $R6 "${ALL_USERS_PROTECTION}"
    ${Else}
      Call UserSid
      StrCpy $R6 "${OWNER_PROTECTION}$R5)"
    ${EndIf}
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R6, i 1, *p .R0, p 0)'
    ; SECURITY_ATTRIBUTES, as in Common.nsh.
    System::Call '*(i 24, i 0, p R0, i 0, i 0) p .R1'
    System::Call 'kernel32::CreateDirectoryW(w "$CREATED", p R1) i .R2'
    System::Free $R1
    System::Call 'kernel32::LocalFree(p R0)'
    ${If} $R2 = 0
      StrCpy $FAILED "Setup could not create the folder $CREATED."
      StrCpy $CREATED ""
      Call InstallFailed
    ${EndIf}
  ${EndIf}
  ClearErrors
  CreateDirectory "$INSTDIR"
  ${If} ${Errors}
    StrCpy $FAILED "Setup could not create the folder $INSTDIR."
    Call InstallFailed
  ${EndIf}
FunctionEnd

; WRITABLE NAME: checks that $INSTDIR\NAME, where there is one, can be
; written; when it cannot, says so in $FAILED.
!macro WRITABLE name
  ${If} $FAILED == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
    ClearErrors
    FileOpen $R0 "$INSTDIR\${name}" a
    ${If} ${Errors}
      StrCpy $FAILED "Setup could not write $INSTDIR\${name}: another program may have it open."
    ${Else}
      FileClose $R0
    ${EndIf}
  ${EndIf}
!macroend

; INSTALL_FILE NAME: puts $INSTDIR\NAME in place, unless something failed
; before; when it cannot, says so in $FAILED.
!macro INSTALL_FILE name
  ${If} $FAILED == ""
    ClearErrors
    File "${INST_DIR}\${name}"
    ${If} ${Errors}
      StrCpy $FAILED "Setup could not write $INSTDIR\${name}."
    ${ElseIf} $EARLIER != ""
      IntOp $REPLACED $REPLACED + 1
    ${EndIf}
  ${EndIf}
!macroend

; DELETE_FILE NAME: removes $INSTDIR\NAME, unless something could not be
; removed before; when it cannot, says so in $FAILED. $REMOVED counts.
Var REMOVED
!macro DELETE_FILE name
  ${If} $FAILED == ""
    ClearErrors
    Delete "$INSTDIR\${name}"
    ${If} ${Errors}
      StrCpy $FAILED "$INSTDIR\${name} could not be removed: another program may have it open."
    ${Else}
      IntOp $REMOVED $REMOVED + 1
    ${EndIf}
  ${EndIf}
!macroend

; RemoveCreatedFolders: removes $INSTDIR, then each folder above it up to
; $CREATED, while they are empty; nothing when the installation made none.
!macro REMOVE_CREATED_FOLDERS_FUNCTION un
  Function ${un}RemoveCreatedFolders
    ; $CREATED must be $INSTDIR or one of its parents.
    StrLen $R1 $CREATED
    StrCpy $R0 $INSTDIR $R1
    StrCpy $R2 $INSTDIR 1 $R1
    ${If} $CREATED == ""
    ${OrIf} $R0 != $CREATED
      Return
    ${ElseIf} $R2 != "\"
    ${AndIf} $R2 != ""
      Return
    ${EndIf}
    StrCpy $R0 $INSTDIR
    ${Do}
      ClearErrors
      RMDir $R0
      ${If} ${Errors}
      ${OrIf} $R0 == $CREATED
        ${Break}
      ${EndIf}
      ${GetParent} $R0 $R0
    ${Loop}
  FunctionEnd
!macroend
!insertmacro REMOVE_CREATED_FOLDERS_FUNCTION ""
!insertmacro REMOVE_CREATED_FOLDERS_FUNCTION un.

; InstallFailed: a first install that fails leaves nothing; over an
; installation, what is replaced stays, and so does its entry.
Function InstallFailed
  ${If} $EARLIER == ""
    StrCpy $R9 $FAILED
    StrCpy $FAILED ""
    !insertmacro FOR_EACH_FILE DELETE_FILE
    !insertmacro DELETE_FILE "${UNINSTALLER}"
    Call RemoveCreatedFolders
    !insertmacro FAIL "$R9 ${NAME} ${VERSION} was not installed."
  ${ElseIf} $REPLACED = 0
    !insertmacro FAIL "$FAILED Nothing was changed: ${NAME} $EARLIER_VERSION is installed as it was."
  ${EndIf}
  !insertmacro FAIL "$FAILED Setup has replaced some of the files of ${NAME} $EARLIER_VERSION, not all: run Setup again once the file can be written."
FunctionEnd

; INSTALL_FILES: the install section's files, and their folders. In the
; section itself, where NSIS counts the files' size: the folder page shows
; it, and JudgeFolder (Folder.nsh) weighs it against the drive's free space.
!macro INSTALL_FILES
  StrCpy $FAILED ""
  !insertmacro FOR_EACH_FILE WRITABLE
  ${If} $FAILED != ""
    !insertmacro FAIL "$FAILED Nothing was changed."
  ${EndIf}
  ${If} $EARLIER == ""
    Call MakeFolders
  ${EndIf}
  SetOutPath "$INSTDIR"
  ; A file that cannot be replaced is skipped and sets the error flag,
  ; instead of stopping at a question (which a silent install would never
  ; answer).
  SetOverwrite try
  !insertmacro FOR_EACH_FILE INSTALL_FILE
  SetOverwrite on
  ${If} $FAILED == ""
    ClearErrors
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ${If} ${Errors}
      StrCpy $FAILED "Setup could not write $INSTDIR\${UNINSTALLER}."
    ${EndIf}
  ${EndIf}
  ${If} $FAILED != ""
    Call InstallFailed
  ${EndIf}
!macroend
