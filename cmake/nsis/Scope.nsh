; Who the installation is for, as Windows knows two scopes:
;   AllUsers     anyone who uses this computer: Program Files, the entry
;                under HKLM, the all-users Start menu; administrator rights
;   CurrentUser  only the user who runs Setup: their own Programs folder,
;                the entry under HKCU, their Start menu; no rights needed
; chosen by /AllUsers or /CurrentUser (as NSIS's MultiUser.nsh names them),
; else by the installation there is, else on the scope page; silently, and
; so for existing scripts, AllUsers. Setup's manifest asks for no rights.
; Where the work needs rights that this run lacks, the install section
; starts a copy of Setup with them (Windows asks for them then) to do the
; work alone, silently, and goes on with its result: the pages, and the game
; started from the last one, stay the signed-in user's. The uninstaller does
; the same for an installation for anyone.

!include "nsDialogs.nsh"

Var SCOPE         ; AllUsers or CurrentUser
Var SCOPE_FIXED   ; 1 once the command line or an installation chose it
Var RIGHTS        ; 1 when this run holds administrator rights
Var ADMINISTRATOR ; 1 when the user is an administrator, elevated or not
; The installations of both scopes (Earlier.nsh), their versions and folders.
Var ALL_USERS_VERSION
Var ALL_USERS_FOLDER
Var CURRENT_USER_VERSION
Var CURRENT_USER_FOLDER
Var ALL_USERS_BUTTON
Var CURRENT_USER_BUTTON

; ReadRights: $RIGHTS and $ADMINISTRATOR, as the run's token says (an
; administrator's token is elevated, or limited with an elevated one linked).
!macro READ_RIGHTS_FUNCTION un
  Function ${un}ReadRights
    System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .R0)' ; TOKEN_QUERY
    System::Call 'advapi32::GetTokenInformation(p R0, i 20, *i .R1, i 4, *i .R3)' ; TokenElevation
    System::Call 'advapi32::GetTokenInformation(p R0, i 18, *i .R2, i 4, *i .R3)' ; TokenElevationType
    System::Call 'kernel32::CloseHandle(p R0)'
    StrCpy $RIGHTS 0
    StrCpy $ADMINISTRATOR 0
    ${If} $R1 <> 0
      StrCpy $RIGHTS 1
      StrCpy $ADMINISTRATOR 1
    ${ElseIf} $R2 = 3 ; TokenElevationTypeLimited
      StrCpy $ADMINISTRATOR 1
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro READ_RIGHTS_FUNCTION ""
!insertmacro READ_RIGHTS_FUNCTION un.

; ScopeAsked: /AllUsers or /CurrentUser of the command line, in $R0, or "".
!macro SCOPE_ASKED_FUNCTION un
  Function ${un}ScopeAsked
    ${GetParameters} $R1
    StrCpy $R0 ""
    ClearErrors
    ${GetOptions} $R1 "/AllUsers" $R2
    ${IfNot} ${Errors}
      StrCpy $R0 AllUsers
    ${EndIf}
    ClearErrors
    ${GetOptions} $R1 "/CurrentUser" $R2
    ${IfNot} ${Errors}
      ${If} $R0 != ""
        !insertmacro FAIL "/AllUsers and /CurrentUser ask for two things at once: give one of them."
      ${EndIf}
      StrCpy $R0 CurrentUser
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro SCOPE_ASKED_FUNCTION ""
!insertmacro SCOPE_ASKED_FUNCTION un.

; UseScope SCOPE: the shell folders and SHCTX of that scope.
!macro USE_SCOPE scope
  StrCpy $SCOPE ${scope}
  ${If} $SCOPE == AllUsers
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; ChooseScope: the scope, when the command line or the installations there
; are decide it ($SCOPE_FIXED); else the scope page's choice to come, for an
; administrator anyone. An installation in the other scope than the one asked
; for is replaced in its own or not at all.
Function ChooseScope
  Call FindBoth ; Earlier.nsh
  Call ScopeAsked
  ${If} $R0 == AllUsers
  ${AndIf} $ALL_USERS_VERSION == ""
  ${AndIf} $CURRENT_USER_VERSION != ""
    !insertmacro FAIL "${NAME} $CURRENT_USER_VERSION is installed for you alone, in $CURRENT_USER_FOLDER. Setup can only replace it there, for you alone: leave out /AllUsers, or uninstall it first."
  ${ElseIf} $R0 == CurrentUser
  ${AndIf} $CURRENT_USER_VERSION == ""
  ${AndIf} $ALL_USERS_VERSION != ""
    !insertmacro FAIL "${NAME} $ALL_USERS_VERSION is installed for anyone who uses this computer, in $ALL_USERS_FOLDER. Setup can only replace it there, for everyone: leave out /CurrentUser, or uninstall it first."
  ${EndIf}
  StrCpy $SCOPE_FIXED 1
  ${If} $R0 != ""
    !insertmacro USE_SCOPE $R0
  ${ElseIf} $ALL_USERS_VERSION != ""
  ${AndIf} $CURRENT_USER_VERSION == ""
    !insertmacro USE_SCOPE AllUsers
  ${ElseIf} $CURRENT_USER_VERSION != ""
  ${AndIf} $ALL_USERS_VERSION == ""
    !insertmacro USE_SCOPE CurrentUser
  ${ElseIf} ${Silent}
    !insertmacro USE_SCOPE AllUsers
  ${Else}
    StrCpy $SCOPE_FIXED 0
    ${If} $ADMINISTRATOR = 1
      !insertmacro USE_SCOPE AllUsers
    ${Else}
      !insertmacro USE_SCOPE CurrentUser
    ${EndIf}
  ${EndIf}
FunctionEnd

; ScopeKnown: once the scope is, the installation in it, the folder and the
; pages' texts; silently, a folder that cannot be used fails here.
Function ScopeKnown
  Call FindEarlier ; Earlier.nsh
  Call ChooseFolder ; Folder.nsh
  Call SetTexts ; Earlier.nsh
FunctionEnd

; UserPrograms: the user's own Programs folder, in $R1.
Function UserPrograms
  GetKnownFolderPath $R1 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
  ${If} $R1 == ""
    SetShellVarContext current
    StrCpy $R1 "$LOCALAPPDATA\Programs"
    !insertmacro USE_SCOPE $SCOPE
  ${EndIf}
FunctionEnd

!macro SCOPE_PAGE
  Page custom ScopePage ScopeChosen
!macroend

; SCOPE_CHOICE TOP DETAILS_TOP BUTTON TEXT DETAILS: one choice of the page,
; its radio button in BUTTON.
!macro SCOPE_CHOICE top details_top button text details
  ${NSD_CreateRadioButton} 0 ${top} 100% 12u "${text}"
  Pop ${button}
  ${NSD_CreateLabel} 12u ${details_top} -12u 30u "${details}"
  Pop $R0
!macroend

Function ScopePage
  ${If} $SCOPE_FIXED = 1
    Abort
  ${EndIf}
  Call ShowTitle
  !insertmacro MUI_HEADER_TEXT "Choose who may play" "Install ${NAME} for anyone who uses this computer, or only for you."
  nsDialogs::Create 1018
  Pop $R0
  Call UserPrograms
  StrCpy $R2 "Into Program Files, for every account."
  ${IfThen} $RIGHTS = 0 ${|} StrCpy $R2 "$R2 Windows asks for administrator rights when you click Install." ${|}
  ${IfThen} $ALL_USERS_VERSION != "" ${|} StrCpy $R2 "$R2 Replaces ${NAME} $ALL_USERS_VERSION in $ALL_USERS_FOLDER." ${|}
  !insertmacro SCOPE_CHOICE 0u 14u $ALL_USERS_BUTTON "&Anyone who uses this computer" $R2
  StrCpy $R2 "Into $R1, for your account alone. No administrator rights are needed."
  ${IfThen} $CURRENT_USER_VERSION != "" ${|} StrCpy $R2 "$R2 Replaces ${NAME} $CURRENT_USER_VERSION in $CURRENT_USER_FOLDER." ${|}
  System::Call 'advapi32::GetUserNameW(w .R3, *i ${NSIS_MAX_STRLEN})'
  !insertmacro SCOPE_CHOICE 52u 66u $CURRENT_USER_BUTTON "&Only for me ($R3)" $R2
  ${If} $SCOPE == AllUsers
    ${NSD_Check} $ALL_USERS_BUTTON
  ${Else}
    ${NSD_Check} $CURRENT_USER_BUTTON
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ScopeChosen
  ${NSD_GetState} $ALL_USERS_BUTTON $R0
  ${If} $R0 = ${BST_CHECKED}
    !insertmacro USE_SCOPE AllUsers
  ${Else}
    !insertmacro USE_SCOPE CurrentUser
  ${EndIf}
  Call ScopeKnown
  Call AskToEndGame ; Game.nsh
FunctionEnd

; RunElevated: runs this program again, with administrator rights (Windows
; asks for them) and the parameters $R9, and waits for it: its exit status
; in $R0, or "declined" when the rights were not given.
!macro RUN_ELEVATED_FUNCTION un
  Function ${un}RunElevated
    ; SHELLEXECUTEINFOW, 112 bytes: cbSize, fMask (NOCLOSEPROCESS), hwnd,
    ; lpVerb, lpFile, lpParameters, lpDirectory, nShow and padding, hInstApp,
    ; lpIDList, lpClass, hkeyClass, dwHotKey and padding, hIcon, hProcess.
    System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w R9, p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .R1'
    System::Call 'shell32::ShellExecuteExW(p R1) i .R2 ?e'
    Pop $R3
    ${If} $R2 = 0
      System::Free $R1
      StrCpy $R0 "declined"
      ${IfThen} $R3 <> 1223 ${|} StrCpy $R0 2 ${|} ; not ERROR_CANCELLED
      Return
    ${EndIf}
    System::Call '*$R1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .R4)'
    System::Free $R1
    System::Call 'kernel32::WaitForSingleObject(p R4, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p R4, *i .R0)'
    System::Call 'kernel32::CloseHandle(p R4)'
  FunctionEnd
!macroend
!insertmacro RUN_ELEVATED_FUNCTION ""
!insertmacro RUN_ELEVATED_FUNCTION un.

; ELEVATED_PARAMETERS: $R9, the parameters of the elevated copy: this run's
; own scope and silence, and the switch that makes it do the work alone.
!macro ELEVATED_PARAMETERS
  StrCpy $R9 "/AllUsers ${ELEVATED_SWITCH}"
  ${IfThen} ${Silent} ${|} StrCpy $R9 "/S $R9" ${|}
!macroend

; InstallElevated: the install section's work, done by a copy of Setup with
; administrator rights, into the folder the pages chose; its failures are
; its own to tell.
Function InstallElevated
  DetailPrint "Installing ${NAME} for anyone who uses this computer, with administrator rights"
  !insertmacro ELEVATED_PARAMETERS
  StrCpy $R9 "$R9 /D=$INSTDIR"
  Call RunElevated
  ${If} $R0 == "declined"
    ${If} $SHOW_FAILURES = 1
      MessageBox MB_OK|MB_ICONEXCLAMATION "Windows did not give Setup administrator rights, which installing ${NAME} for anyone who uses this computer needs. Nothing was changed. To install ${NAME} for you alone, run Setup again and choose Only for me."
    ${EndIf}
    SetErrorLevel 1
    Quit
  ${ElseIf} $R0 <> 0
    SetErrorLevel $R0
    Quit
  ${EndIf}
FunctionEnd
