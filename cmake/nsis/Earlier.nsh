; The installation there is, which Setup replaces in place, in its own scope
; and folder: one of this version or an earlier one, also 1.0.0's (CPack's
; own template made that one, for anyone, and its entry names no folder:
; 1.0.0's key does). The Welcome and licence pages say what Setup will do.
; An entry whose folder is gone is no installation to replace: Setup
; installs anew, by default where it was, and its entry takes the old one's
; place.

Var EARLIER         ; the folder of the installation to replace, if any
Var EARLIER_VERSION ; its version, also where its folder is gone
Var EARLIER_KEYED   ; 1 when it is 1.0.0's, found through 1.0.0's key
Var EARLIER_MENU    ; 1.0.0's Start-menu folder, under $SMPROGRAMS
Var GONE_FOLDER     ; the folder an entry names that no longer exists
Var CREATED         ; the outermost folder the installation makes or made
Var WELCOME         ; the Welcome page's text
Var LICENCE_BOTTOM  ; the licence page's last words

; FindEarlier: the installation of the current scope, from its entry,
; with its folders in full form (Folder.nsh): $EARLIER or $GONE_FOLDER,
; $EARLIER_VERSION, $CREATED, and for 1.0.0 its Start-menu folder.
Function FindEarlier
  StrCpy $EARLIER ""
  StrCpy $EARLIER_KEYED 0
  StrCpy $EARLIER_MENU ""
  StrCpy $GONE_FOLDER ""
  StrCpy $CREATED ""
  ReadRegStr $EARLIER_VERSION SHCTX "${ENTRY}" "DisplayVersion"
  ReadRegStr $R0 SHCTX "${ENTRY}" "DisplayName"
  ${If} $R0 == ""
    StrCpy $EARLIER_VERSION ""
    Return
  ${EndIf}
  ReadRegStr $R0 SHCTX "${ENTRY}" "${CREATED_VALUE}"
  ${If} $R0 != ""
    Call FullForm
    StrCpy $CREATED $R0
  ${EndIf}
  ReadRegStr $R0 SHCTX "${ENTRY}" "InstallLocation"
  ${If} $R0 == ""
  ${AndIf} $SCOPE == AllUsers
    ReadRegStr $R0 HKLM "${EARLIER_KEY}" ""
    StrCpy $EARLIER_KEYED 1
    ReadRegStr $EARLIER_MENU HKLM "${EARLIER_KEY}" "Start Menu Folder"
    ${If} $EARLIER_MENU == ""
      ReadRegStr $EARLIER_MENU HKLM "${ENTRY}" "StartMenu"
    ${EndIf}
  ${EndIf}
  Call FullForm
  ; 1.0.0's uninstaller removed its folder, when empty.
  ${IfThen} $EARLIER_KEYED = 1 ${|} StrCpy $CREATED $R0 ${|}
  ${If} $R0 != ""
    !insertmacro ATTRIBUTES $R0
    Pop $R1
    ${If} $R1 <> -1
      IntOp $R1 $R1 & ${FILE_ATTRIBUTE_DIRECTORY}
      ${If} $R1 <> 0
        StrCpy $EARLIER $R0
        Return
      ${EndIf}
    ${EndIf}
  ${EndIf}
  StrCpy $GONE_FOLDER $R0
  StrCpy $CREATED ""
FunctionEnd

; FindBoth: the installations of both scopes; the current one is then
; AllUsers, until ChooseScope chooses.
Function FindBoth
  !insertmacro USE_SCOPE CurrentUser
  Call FindEarlier
  StrCpy $CURRENT_USER_VERSION $EARLIER_VERSION
  StrCpy $CURRENT_USER_FOLDER "$EARLIER$GONE_FOLDER"
  !insertmacro USE_SCOPE AllUsers
  Call FindEarlier
  StrCpy $ALL_USERS_VERSION $EARLIER_VERSION
  StrCpy $ALL_USERS_FOLDER "$EARLIER$GONE_FOLDER"
  StrCpy $WELCOME "Setup will install ${NAME} ${VERSION}, a self-running falling-letters game, on this computer.$\r$\n$\r$\nNothing changes before you click Install."
  ${If} $ALL_USERS_VERSION != ""
  ${AndIf} $CURRENT_USER_VERSION != ""
    StrCpy $WELCOME "${NAME} $ALL_USERS_VERSION is installed for anyone who uses this computer, in $ALL_USERS_FOLDER, and ${NAME} $CURRENT_USER_VERSION for you alone, in $CURRENT_USER_FOLDER. Setup will replace the one you choose next with ${NAME} ${VERSION}.$\r$\n$\r$\nNothing changes before you click Install."
  ${EndIf}
FunctionEnd

; SetTexts: the Welcome and licence pages' words, once the scope is known.
Function SetTexts
  StrCpy $LICENCE_BOTTOM "You need not accept anything to play the game. Click Next to go on."
  ${If} $EARLIER != ""
    StrCpy $WELCOME "${NAME} $EARLIER_VERSION is installed in $EARLIER. Setup will replace it with ${NAME} ${VERSION}, in the same folder.$\r$\n$\r$\nNothing changes before you click Install."
    StrCpy $LICENCE_BOTTOM "You need not accept anything to play the game. Click Install to replace ${NAME} $EARLIER_VERSION."
  ${ElseIf} $GONE_FOLDER != ""
    StrCpy $WELCOME "${NAME} $EARLIER_VERSION was installed in $GONE_FOLDER, which no longer exists. Setup will install ${NAME} ${VERSION} anew, and its entry among the installed apps will take the old one's place.$\r$\n$\r$\nNothing changes before you click Install."
  ${EndIf}
FunctionEnd

!macro WELCOME_PAGE
  !define MUI_WELCOMEPAGE_TEXT "$WELCOME"
  ; A game that runs from the folder to be replaced is named here, before
  ; anything has changed.
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE AskToEndGame
  !insertmacro TITLE_ON_SHOW "" ^SetupCaption
  !insertmacro MUI_PAGE_WELCOME
!macroend

; The MIT licence asks for no acceptance: it is shown. Over an installation
; the licence page is the last before installing: its button is Install.
!macro LICENCE_PAGE
  !define MUI_PAGE_HEADER_TEXT "Licence"
  !define MUI_PAGE_HEADER_SUBTEXT "${NAME} is free software under the MIT licence."
  !define MUI_LICENSEPAGE_TEXT_TOP "You may use, copy, change and share ${NAME} under these terms:"
  !define MUI_LICENSEPAGE_TEXT_BOTTOM "$LICENCE_BOTTOM"
  !define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowLicence
  !insertmacro LICENCE_PAGE_OF_FILE
!macroend

Function ShowLicence
  Call ShowTitle
  ${If} $EARLIER != ""
    GetDlgItem $R0 $HWNDPARENT 1 ; the Next button
    SendMessage $R0 ${WM_SETTEXT} 0 "STR:$(^InstallBtn)"
  ${EndIf}
FunctionEnd

; NOT_EARLIERS NAME: in a folder of 1.0.0's, which held only the program and
; its uninstaller, a file NAME of another: says so in $FAILED.
!macro NOT_EARLIERS name
  ${If} $FAILED == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
  ${AndIf} "${name}" != "${PROGRAM}"
    StrCpy $FAILED "$INSTDIR\${name} is not a file of ${NAME} $EARLIER_VERSION, so Setup does not replace it. Uninstall ${NAME} $EARLIER_VERSION, then install ${NAME} ${VERSION} into a folder of its own."
  ${EndIf}
!macroend

; CheckEarliersFiles: over 1.0.0, Setup replaces no file that is not its.
Function CheckEarliersFiles
  ${If} $EARLIER_KEYED = 1
    StrCpy $FAILED ""
    !insertmacro FOR_EACH_FILE NOT_EARLIERS
    ${If} $FAILED != ""
      !insertmacro FAIL "$FAILED"
    ${EndIf}
  ${EndIf}
FunctionEnd

; RemoveEarlierRemains: what 1.0.0 put elsewhere and this version does not
; use: its shortcuts, in the Start-menu folder it was given, that folder and
; its parents when empty, and its key.
Function RemoveEarlierRemains
  ${If} $EARLIER_MENU != ""
    Delete "$SMPROGRAMS\$EARLIER_MENU\Letterfall.lnk"
    Delete "$SMPROGRAMS\$EARLIER_MENU\Uninstall.lnk"
    StrCpy $R0 "$SMPROGRAMS\$EARLIER_MENU"
    ${DoWhile} $R0 != $SMPROGRAMS
      ClearErrors
      RMDir $R0
      ${IfThen} ${Errors} ${|} ${Break} ${|}
      ${GetParent} $R0 $R0
    ${Loop}
  ${EndIf}
  ${If} $SCOPE == AllUsers
    DeleteRegKey HKLM "${EARLIER_KEY}"
    DeleteRegKey /ifempty HKLM "${VENDOR_KEY}"
  ${EndIf}
FunctionEnd
