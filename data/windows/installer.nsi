; The installer of the Windows build, vizer-VERSION-win64-setup.exe, made
; by Debian's NSIS (CMakeLists.txt passes VERSION, FILES, the folder of the
; zip's files, ICON and OUTFILE). It installs for the player alone, with no
; administrator: the programs into %LOCALAPPDATA%\Programs\vizer, a shortcut
; in the Start menu, and the entry of "Apps & features" (Add or remove
; programs) that runs the uninstaller. The uninstaller removes what the
; installer put there, and asks before it removes %APPDATA%\vizer, where
; the player's progress and settings are: in a silent run (/S) it keeps
; them. Nothing in the installer records when it was made (file dates
; left out), so the same files give the same installer.

; A 64-bit installer, as the programs are 64-bit ones.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
SetDateSave off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\vizer"

Name "vizer ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\vizer"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "vizer"
VIAddVersionKey /LANG=1033 "CompanyName" "the vizer developers"
VIAddVersionKey /LANG=1033 "FileDescription" "vizer ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT licence, see LICENSE.txt"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${MUI_ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vizer.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Play vizer now"

!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; What the installer puts into the folder, and the uninstaller takes away.
!macro SHIPPED_FILES DO
  ${DO} "vizer.exe"
  ${DO} "vizer.com"
  ${DO} "vizer-replay.exe"
  ${DO} "README.txt"
  ${DO} "LICENSE.txt"
!macroend
!macro INSTALL_FILE NAME
  File "${FILES}\${NAME}"
!macroend
!macro REMOVE_FILE NAME
  Delete "$INSTDIR\${NAME}"
!macroend
!define INSTALL_FILE "!insertmacro INSTALL_FILE"
!define REMOVE_FILE "!insertmacro REMOVE_FILE"

Section
  SetOutPath "$INSTDIR"
  !insertmacro SHIPPED_FILES "${INSTALL_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\vizer.lnk" "$INSTDIR\vizer.exe" "" "$INSTDIR\vizer.exe" 0 \
    SW_SHOWNORMAL "" "The QUORVELLE crossword VOL I - 5"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "vizer"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the vizer developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vizer.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !insertmacro SHIPPED_FILES "${REMOVE_FILE}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: what the player put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\vizer.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  IfFileExists "$APPDATA\vizer\*.*" 0 progress_kept
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
    "Remove your progress too?$\n$\n$APPDATA\vizer holds your letters on the grid \
    (vizer5.sav) and the window's settings. Answer No to keep them for a later \
    install." /SD IDNO IDNO progress_kept
  RMDir /r "$APPDATA\vizer"
  progress_kept:
SectionEnd
