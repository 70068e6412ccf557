; The uninstaller. It removes the installation whose entry names the folder
; it runs for ($INSTDIR: the one given with _?=, else its own), in that
; entry's scope, and there only the files and folders the installation
; made; for any other folder it changes nothing. It removes the game first:
; while a file of the installation stays, its entry stays, so that the
; uninstaller can be run again. It runs in one of three ways:
; - from a copy of itself in the temporary folder, which NSIS makes and
;   starts, returning at once, when the uninstaller is run without _?= (as
;   the entry's UninstallString, from Settings): it removes everything;
; - in place, with _?= (as the entry's QuietUninstallString): it removes
;   everything but its own file, which Windows keeps while it runs, and the
;   folders that hold it; these a copy of it in the temporary folder
;   removes, started with FINISH_SWITCH, once it has ended and let go of
;   the lock. So the command returns when the uninstall is done, with its
;   status; only the uninstaller's own file and its folders go after.
; - elevated, started by one of these for an installation for anyone,
;   where that one has no administrator rights (Scope.nsh).

!define FINISH_SWITCH "/Finish"

Var IN_PLACE ; 1 when the uninstaller runs from the folder it removes

!macro UNINSTALL_PAGES
  !define MUI_PAGE_HEADER_SUBTEXT "Remove ${NAME} from this computer."
  !define MUI_UNCONFIRMPAGE_TEXT_TOP "This removes ${NAME} ${VERSION} from the folder below: the game, its licence, its read-me and this uninstaller, its Start-menu shortcut and its entry among the installed apps. Anything else in the folder stays."
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.AskToEndGame
  !insertmacro TITLE_ON_SHOW un. ^UninstallCaption
  !insertmacro MUI_UNPAGE_CONFIRM
  !insertmacro TITLE_ON_SHOW un. ^UninstallCaption
  !insertmacro MUI_UNPAGE_INSTFILES
  ; Done, the page of files goes on by itself to this one.
  !define MUI_FINISHPAGE_TITLE "${NAME} is uninstalled"
  !define MUI_FINISHPAGE_TEXT "${NAME} has been removed from this computer."
  !insertmacro TITLE_ON_SHOW un. ^UninstallCaption
  !insertmacro MUI_UNPAGE_FINISH
!macroend

; un.Finish: the last step of an uninstall in place. Waits for the lock,
; which the uninstaller that started this one holds until it ends, then
; removes that one's file and the folders the installation made
; (/Created=FOLDER) where they are empty. Where a Setup took the lock
; first, as one started the moment the uninstall returned may, it leaves
; everything as it is: the folder may hold that Setup's installation.
Function un.Finish
  !insertmacro LOCK_ATTRIBUTES
  System::Call 'kernel32::CreateMutexW(p R1, i 0, w "${LOCK_NAME}") p .R2'
  System::Free $R1
  ; WAIT_OBJECT_0, or WAIT_ABANDONED (128) once the uninstaller has ended
  ; holding it. Still held after 30 s, the lock is another run's.
  System::Call 'kernel32::WaitForSingleObject(p R2, i 30000) i .R3'
  ${If} $R3 <> 0
  ${AndIf} $R3 <> 128
    Quit
  ${EndIf}
  ; The uninstaller removed its entry before it ended: an entry that names
  ; the folder now is a later Setup's, and the uninstaller there its own.
  StrCpy $R0 $INSTDIR
  Call un.FullForm
  StrCpy $R4 $R0
  ReadRegStr $R0 HKLM "${ENTRY}" "InstallLocation"
  Call un.FullForm
  ${IfThen} $R0 == $R4 ${|} Quit ${|}
  ReadRegStr $R0 HKCU "${ENTRY}" "InstallLocation"
  Call un.FullForm
  ${IfThen} $R0 == $R4 ${|} Quit ${|}
  ${GetParameters} $R0
  ${GetOptions} $R0 "/Created=" $CREATED
  ; A program that looks at the file, as Explorer does for its icon, may
  ; hold it a moment.
  ${For} $R1 1 50
    ClearErrors
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  Call un.RemoveCreatedFolders
  Quit
FunctionEnd

; un.FindScope: the scope whose entry names $INSTDIR, of those the command
; line allows, in $SCOPE and SHCTX, and the folders the installation made.
; SCOPE_NAMING SCOPE: where the command line allows SCOPE, jumps to found
; when its entry names $INSTDIR; $R7 is the first folder an entry names.
!macro SCOPE_NAMING scope
  ${If} $R8 == ""
  ${OrIf} $R8 == ${scope}
    !insertmacro USE_SCOPE ${scope}
    ReadRegStr $R0 SHCTX "${ENTRY}" "InstallLocation"
    ${If} $R0 != ""
      Call un.FullForm
      ${IfThen} $R0 == $INSTDIR ${|} Goto found ${|}
      ${IfThen} $R7 == "" ${|} StrCpy $R7 $R0 ${|}
    ${EndIf}
  ${EndIf}
!macroend

; un.FindScope: the scope whose entry names $INSTDIR, of those the command
; line allows, in $SCOPE and SHCTX, and the folders the installation made.
Function un.FindScope
  Call un.ScopeAsked
  StrCpy $R8 $R0
  StrCpy $R7 ""
  !insertmacro SCOPE_NAMING AllUsers
  !insertmacro SCOPE_NAMING CurrentUser
  ${If} $R7 == ""
    !insertmacro FAIL "${NAME} is not installed, so this uninstaller has nothing to remove."
  ${EndIf}
  !insertmacro FAIL "This uninstaller is in $INSTDIR, but ${NAME} is installed in $R7, so it removes nothing. To uninstall ${NAME}, open Settings, Apps, or run the ${UNINSTALLER} in $R7."
  found:
  ReadRegStr $R0 SHCTX "${ENTRY}" "${CREATED_VALUE}"
  Call un.FullForm
  StrCpy $CREATED $R0
FunctionEnd

Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "${FINISH_SWITCH}" $R1
  ${IfNot} ${Errors}
    Call un.Finish
  ${EndIf}
  !insertmacro START_RUN
  Call un.ReadRights
  StrCpy $R0 $INSTDIR
  Call un.FullForm
  StrCpy $INSTDIR $R0
  Call un.FindScope
  StrCpy $R0 $EXEDIR
  Call un.FullForm
  ${IfThen} $R0 == $INSTDIR ${|} StrCpy $IN_PLACE 1 ${|}
FunctionEnd

; un.FinishLater: starts the last step (un.Finish) from a copy of this
; uninstaller in the temporary folder; it waits for this one to end.
Function un.FinishLater
  GetTempFileName $R0
  Delete $R0
  CreateDirectory $R0
  ClearErrors
  CopyFiles /SILENT "$EXEPATH" "$R0\${UNINSTALLER}"
  StrCpy $R1 ""
  ${IfThen} $CREATED != "" ${|} StrCpy $R1 " /Created=$CREATED" ${|}
  ${IfNot} ${Errors}
    Exec '"$R0\${UNINSTALLER}" ${FINISH_SWITCH}$R1 _?=$INSTDIR'
  ${EndIf}
  ${If} ${Errors}
    !insertmacro FAIL "The uninstaller could not start the copy of itself that removes its own file, $INSTDIR\${UNINSTALLER}: remove it and its folder by hand."
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.EndGame
  ${If} $SCOPE == AllUsers
  ${AndIf} $RIGHTS = 0
  ${AndIf} $ELEVATED_RUN = 0
    !insertmacro ELEVATED_PARAMETERS
    StrCpy $R9 "$R9 _?=$INSTDIR"
    Call un.RunElevated
    ${If} $R0 == "declined"
      ${If} $SHOW_FAILURES = 1
        MessageBox MB_OK|MB_ICONEXCLAMATION "Windows did not give the uninstaller administrator rights, which removing ${NAME} for everyone who uses this computer needs. Nothing was removed."
      ${EndIf}
      SetErrorLevel 1
      Quit
    ${ElseIf} $R0 <> 0
      SetErrorLevel $R0
      Quit
    ${EndIf}
    Return
  ${EndIf}
  StrCpy $FAILED ""
  StrCpy $REMOVED 0
  !insertmacro FOR_EACH_FILE DELETE_FILE
  ${If} $IN_PLACE != 1
    !insertmacro DELETE_FILE "${UNINSTALLER}"
  ${EndIf}
  ${If} $FAILED != ""
  ${AndIf} $REMOVED = 0
    !insertmacro FAIL "$FAILED ${NAME} was not uninstalled: close that program, then run the uninstaller again."
  ${ElseIf} $FAILED != ""
    !insertmacro FAIL "$FAILED ${NAME} is only partly uninstalled: the game itself is removed, some of its files are not. Close that program, then run the uninstaller again to remove them."
  ${EndIf}
  Delete "${SHORTCUT}"
  RMDir "$SMPROGRAMS\${FOLDER_NAME}"
  ${If} $IN_PLACE = 1
    Call un.FinishLater
    DeleteRegKey SHCTX "${ENTRY}"
  ${Else}
    Call un.RemoveCreatedFolders
    DeleteRegKey SHCTX "${ENTRY}"
  ${EndIf}
SectionEnd
