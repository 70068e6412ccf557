; The Start-menu shortcut and the entry of the installed programs, as
; Settings and Control Panel read it, in the scope's Start menu and
; registry (SHCTX). The entry names the folder in its full form, and the
; uninstaller's commands name the scope: the uninstaller removes that
; scope's installation only.

!define SHORTCUT "$SMPROGRAMS\${FOLDER_NAME}\${NAME}.lnk"

; WriteEntry: the shortcut, and the entry made anew, so that nothing of an
; earlier version's stays. QuietUninstallString runs the uninstaller in
; place (_?=), which makes it return when the uninstall is done, with its
; status (Uninstall.nsh).
Function WriteEntry
  CreateDirectory "$SMPROGRAMS\${FOLDER_NAME}"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\${PROGRAM}"
  DeleteRegKey SHCTX "${ENTRY}"
  WriteRegStr SHCTX "${ENTRY}" "DisplayName" "${DISPLAY_NAME}"
  WriteRegStr SHCTX "${ENTRY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${ENTRY}" "Publisher" "${VENDOR}"
  WriteRegStr SHCTX "${ENTRY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr SHCTX "${ENTRY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${ENTRY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" /$SCOPE'
  WriteRegStr SHCTX "${ENTRY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /$SCOPE /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${ENTRY}" "NoModify" 1
  WriteRegDWORD SHCTX "${ENTRY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  WriteRegDWORD SHCTX "${ENTRY}" "EstimatedSize" $R0
  ${If} $CREATED != ""
    WriteRegStr SHCTX "${ENTRY}" "${CREATED_VALUE}" "$CREATED"
  ${EndIf}
FunctionEnd
