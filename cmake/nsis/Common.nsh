; What every phase of Setup and the uninstaller uses: how a run starts (the
; lock, the elevated run), failing, a file's attributes, the pages' title.

; A copy that Setup or the uninstaller starts with administrator rights, for
; the work alone (Scope.nsh): it shows no pages, since its starter showed
; them; it takes no lock, since its starter holds it; it ends the running
; game without asking, since the pages asked; and it tells its failures
; only where its starter showed pages.
!define ELEVATED_SWITCH "/Elevated"
; Held by the installer or uninstaller that runs, in every session.
!define LOCK_NAME "Global\Letterfall Setup"
; How long a silent run waits for another to let go of the lock, in ms.
!define LOCK_WAIT 10000

Var SHOW_FAILURES ; 1 where a failure is told in a message box
Var ELEVATED_RUN  ; 1 in a run that ELEVATED_SWITCH started
Var GAME_AGREED   ; 1 once the user agreed that the running game be ended
Var FAILED        ; what could not be done, in a sentence

; FAIL SENTENCE: says what went wrong, unless silent, and quits with
; status 2.
!macro FAIL sentence
  ${If} $SHOW_FAILURES = 1
    MessageBox MB_OK|MB_ICONSTOP|MB_SETFOREGROUND "${sentence}"
  ${EndIf}
  SetErrorLevel 2
  Quit
!macroend

; LOCK_ATTRIBUTES: the lock's security attributes, in $R1 (freed with
; System::Free), for CreateMutexW: anyone may open it, so that a run of
; another account (an administrator's, elevated) sees it too.
!macro LOCK_ATTRIBUTES
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "D:(A;;GA;;;WD)", i 1, *p .R0, p 0)'
  ; SECURITY_ATTRIBUTES: nLength, 4 bytes of padding, the descriptor,
  ; bInheritHandle, and padding to 24 bytes.
  System::Call '*(i 24, i 0, p R0, i 0, i 0) p .R1'
!macroend

; START_RUN: in .onInit and un.onInit, before anything is read. A second
; installer or uninstaller says so and quits: the one that runs may be
; changing what it would read. The lock is a mutex that this run owns until
; it ends (the uninstaller's last step waits for it, Uninstall.nsh). Run
; silently, as a script runs it, a run first waits LOCK_WAIT ms for the
; lock: the quiet uninstall that the script ran a moment ago may still be
; in its last step. With its pages, it says so at once.
!macro START_RUN
  ${IfNot} ${Silent}
    StrCpy $SHOW_FAILURES 1
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "${ELEVATED_SWITCH}" $R1
  ${IfNot} ${Errors}
    StrCpy $ELEVATED_RUN 1
    StrCpy $GAME_AGREED 1
    SetSilent silent
  ${Else}
    !insertmacro LOCK_ATTRIBUTES
    System::Call 'kernel32::CreateMutexW(p R1, i 0, w "${LOCK_NAME}") p .R2'
    System::Free $R1
    StrCpy $R3 0
    ${IfThen} ${Silent} ${|} StrCpy $R3 ${LOCK_WAIT} ${|}
    ; No handle at all: one of another account that may not be opened.
    ${If} $R2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p R2, i R3) i .R3'
    ${Else}
      StrCpy $R3 -1
    ${EndIf}
    ; WAIT_OBJECT_0, or WAIT_ABANDONED (128): a run before this one ended
    ; holding it, as every run does.
    ${If} $R3 <> 0
    ${AndIf} $R3 <> 128
      !insertmacro FAIL "${NAME} Setup or its uninstaller is running already. Let it finish, then try again."
    ${EndIf}
  ${EndIf}
!macroend

; ATTRIBUTES PATH: the file's attributes on the stack, or -1 when there is
; no such file or folder.
!macro ATTRIBUTES path
  System::Call 'kernel32::GetFileAttributesW(w "${path}") i .s'
!macroend
!define FILE_ATTRIBUTE_DIRECTORY 0x10

; MUI gives most pages a blank subcaption, which leaves a space at the end
; of the window's title; each page puts the plain title back.
!macro TITLE_ON_SHOW un caption
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW ${un}ShowTitle
!macroend
!macro TITLE_FUNCTION un caption
  Function ${un}ShowTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(${caption})"
  FunctionEnd
!macroend
