; The game, where it runs from the installed folder: Setup and the
; uninstaller name it before they change anything, and end it (Windows
; keeps a running program's file), asking first where they show pages. And
; the Finish page, which starts the game as the signed-in user.

; FindGame: the next visible top-level window after $R0 whose process runs
; $INSTDIR\${PROGRAM}, in $R0 (0 when there is none), and a handle of that
; process in $R2, which the caller closes.
!macro FIND_GAME_FUNCTION un
  Function ${un}FindGame
    next_window:
      FindWindow $R0 "" "" 0 $R0
      IntPtrCmp $R0 0 done
      System::Call "user32::IsWindowVisible(p R0) i .R1"
      IntCmp $R1 0 next_window
      System::Call "user32::GetWindowThreadProcessId(p R0, *i .R1)"
      ; PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE
      System::Call "kernel32::OpenProcess(i 0x101001, i 0, i R1) p .R2"
      IntPtrCmp $R2 0 next_window
      System::Call "kernel32::QueryFullProcessImageNameW(p R2, i 0, w .R3, *i ${NSIS_MAX_STRLEN}) i .R4"
      ${If} $R4 <> 0
      ${AndIf} $R3 == "$INSTDIR\${PROGRAM}"
        Return
      ${EndIf}
      System::Call "kernel32::CloseHandle(p R2)"
      Goto next_window
    done:
  FunctionEnd
!macroend

; AskToEndGame: when the game runs from $INSTDIR, asks (on the pages)
; whether it may be ended; declining quits, with nothing changed. EndGame
; ends it, asking first unless the user agreed already: it asks its windows
; to close, as their close button does, and stops a process still there
; after 10 s.
!macro END_GAME_FUNCTIONS un question
  Function ${un}AskToEndGame
    StrCpy $R0 0
    Call ${un}FindGame
    IntPtrCmp $R0 0 done
    System::Call "kernel32::CloseHandle(p R2)"
    IntCmp $GAME_AGREED 1 done
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "${question}" /SD IDOK IDOK agreed
    SetErrorLevel 1
    Quit
    agreed:
      StrCpy $GAME_AGREED 1
    done:
  FunctionEnd

  Function ${un}EndGame
    Call ${un}AskToEndGame
    ${Do}
      StrCpy $R0 0
      Call ${un}FindGame
      ${If} $R0 P= 0
        ${Break}
      ${EndIf}
      SendMessage $R0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
      System::Call "kernel32::WaitForSingleObject(p R2, i 10000) i .R4"
      ${If} $R4 <> 0 ; not WAIT_OBJECT_0
        System::Call "kernel32::TerminateProcess(p R2, i 1)"
        System::Call "kernel32::WaitForSingleObject(p R2, i 10000)"
      ${EndIf}
      System::Call "kernel32::CloseHandle(p R2)"
    ${Loop}
  FunctionEnd
!macroend
!insertmacro FIND_GAME_FUNCTION ""
!insertmacro FIND_GAME_FUNCTION un.
!insertmacro END_GAME_FUNCTIONS "" \
  "${NAME} is running from $INSTDIR. Setup will close it before it replaces the game. Close ${NAME} and go on?"
!insertmacro END_GAME_FUNCTIONS un. \
  "${NAME} is running. The uninstaller will close it before it removes the game. Close ${NAME} and go on?"

; The Finish page starts the game as the signed-in user, never with Setup's
; rights. A run without administrator rights is that user's own and starts
; it itself: the usual run, since an installation for anyone is made by an
; elevated copy of Setup, which shows no pages. A run with the rights
; (Setup started elevated by hand) starts it with a token of the desktop
; shell's process, the signed-in user's, as the shell would; where it
; cannot have one (no shell window), the page offers no start.

Var SHELL_TOKEN ; the desktop shell's token, or 0

Function ShellToken
  StrCpy $SHELL_TOKEN 0
  System::Call 'user32::GetShellWindow() p .R0'
  ${IfThen} $R0 P= 0 ${|} Return ${|}
  System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R1)'
  System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i R1) p .R2' ; PROCESS_QUERY_LIMITED_INFORMATION
  ${IfThen} $R2 P= 0 ${|} Return ${|}
  System::Call 'advapi32::OpenProcessToken(p R2, i 2, *p .R3) i .R4' ; TOKEN_DUPLICATE
  ${If} $R4 <> 0
    ; A primary token with TOKEN_QUERY, _DUPLICATE, _ASSIGN_PRIMARY,
    ; _ADJUST_DEFAULT and _ADJUST_SESSIONID; SecurityImpersonation.
    System::Call 'advapi32::DuplicateTokenEx(p R3, i 0x18B, p 0, i 2, i 1, *p .R5) i .R4'
    ${IfThen} $R4 <> 0 ${|} StrCpy $SHELL_TOKEN $R5 ${|}
    System::Call 'kernel32::CloseHandle(p R3)'
  ${EndIf}
  System::Call 'kernel32::CloseHandle(p R2)'
FunctionEnd

Function StartGame
  ${If} $RIGHTS = 0
    Exec '"$INSTDIR\${PROGRAM}"'
    Return
  ${EndIf}
  System::Call '*(i 104, &i100) p .R6' ; STARTUPINFOW
  System::Call '*(p, p, i, i) p .R7' ; PROCESS_INFORMATION
  StrCpy $R8 '"$INSTDIR\${PROGRAM}"'
  System::Call 'advapi32::CreateProcessWithTokenW(p $SHELL_TOKEN, i 0, p 0, w R8, i 0, p 0, w "$INSTDIR", p R6, p R7) i .R4'
  ${If} $R4 <> 0
    System::Call '*$R7(p .R8, p .R9)'
    System::Call 'kernel32::CloseHandle(p R8)'
    System::Call 'kernel32::CloseHandle(p R9)'
  ${Else}
    MessageBox MB_OK|MB_ICONEXCLAMATION "Setup could not start ${NAME}. Start it from the Start menu."
  ${EndIf}
  System::Free $R6
  System::Free $R7
FunctionEnd

!macro FINISH_PAGE
  !define MUI_FINISHPAGE_RUN
  !define MUI_FINISHPAGE_RUN_FUNCTION StartGame
  !define MUI_FINISHPAGE_TITLE "${NAME} is installed"
  !define MUI_FINISHPAGE_TEXT "${NAME} ${VERSION} is installed in $INSTDIR. Start it from the Start menu; to uninstall it, open Settings, Apps."
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShown
  !insertmacro MUI_PAGE_FINISH

  ; After the page, whose check box it hides where it cannot start the game.
  Function FinishShown
    Call ShowTitle
    ${If} $RIGHTS = 1
      Call ShellToken
      ${If} $SHELL_TOKEN = 0
        SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
        ShowWindow $mui.FinishPage.Run ${SW_HIDE}
      ${EndIf}
    ${EndIf}
  FunctionEnd
!macroend
