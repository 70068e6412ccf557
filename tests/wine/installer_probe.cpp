// What the installer tests need to see and do inside Wine, where X11 tools
// see only the top-level windows and none of their controls.
//   installer_probe texts TITLE
//     Prints each visible top-level window titled TITLE as "window", then
//     the texts of its visible controls, one a line; a check box or radio
//     button that is checked is marked " [x]". Exits 1 when there is none.
//   installer_probe type TITLE TEXT
//     Puts TEXT into the first visible edit field of the visible top-level
//     window titled TITLE, as typing it would. Exits 1 when there is none.
//   installer_probe hold FILE SECONDS
//     Keeps FILE open for SECONDS, sharing nothing, so that no other process
//     can write or delete it; prints "held" once it is.
//   installer_probe read FILE SECONDS
//     The same, but sharing reading, as a program that reads a file's icon
//     does: others may read and run it, not write or delete it.
//   installer_probe run COMMAND_LINE
//     Runs COMMAND_LINE as it is, waits for its end and exits with its
//     status: an uninstaller's "_?=FOLDER" must be its last word, unquoted,
//     which no argument list that Wine quotes can give.
//   installer_probe limited COMMAND_LINE
//     The same with an administrator's limited token, as a program runs
//     that an administrator starts without asking for the rights; prints
//     "pid N" once it runs.
//   installer_probe elevated COMMAND_LINE
//     The same with the administrator's elevated token, as a program runs
//     that was started with the rights.
//     Wine gives an administrator both tokens, linked: Wine 8 starts every
//     program with the elevated one, Wine 10 with the limited one. Each
//     command takes this process's own token where it is the one asked for,
//     else the one linked to it.
//   installer_probe process TITLE
//     For the visible top-level window titled TITLE: "pid N parent N
//     elevated 0|1", its process, the process that started it and whether
//     it holds administrator rights. "shell" for TITLE: the desktop
//     shell's window. Exits 1 when there is none.
//   installer_probe acl PATH
//     The DACL of the file or folder PATH, in SDDL.
#include <windows.h>
// After windows.h, whose types they use.
#include <aclapi.h>
#include <sddl.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::wstring Wide(const char* text) {
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(wide.size() - 1);
    return wide;
}

void PrintLine(const std::wstring& text) {
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

// Another process's controls answer WM_GETTEXT; GetWindowText would give
// only their captions.
// A text of several lines comes on one, its line breaks made spaces.
std::wstring TextOf(HWND window) {
    wchar_t text[4096] = L"";
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, sizeof text / sizeof *text,
                             reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &length))
        return L"";
    std::wstring line(text, std::min<size_t>(length, sizeof text / sizeof *text - 1));
    for (auto& c : line)
        if (c == L'\r' || c == L'\n') c = L' ';
    return line;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    if (!IsWindowVisible(control)) return TRUE;
    std::wstring text = TextOf(control);
    wchar_t kind[64] = L"";
    GetClassNameW(control, kind, sizeof kind / sizeof *kind);
    if (_wcsicmp(kind, L"Button") == 0) {
        DWORD_PTR state = 0;
        SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
        if (state == BST_CHECKED) text += L" [x]";
    }
    if (!text.empty()) PrintLine(L"  " + text);
    return TRUE;
}

struct Search {
    std::wstring title;
    int found = 0;
};

BOOL CALLBACK PrintWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(window) || TextOf(window) != search.title) return TRUE;
    ++search.found;
    PrintLine(L"window");
    EnumChildWindows(window, PrintControl, 0);
    return TRUE;
}

int Texts(const char* title) {
    Search search{Wide(title)};
    EnumWindows(PrintWindow, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found > 0 ? 0 : 1;
}

// The argument as it was given: Wine hands main() its arguments in the ANSI
// code page, which has no room for every letter of a path.
std::wstring WideArgument(int index) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring argument = arguments && index < count ? arguments[index] : L"";
    LocalFree(arguments);
    return argument;
}

struct Field {
    std::wstring title;
    HWND edit = nullptr;
};

BOOL CALLBACK FindEdit(HWND control, LPARAM data) {
    wchar_t kind[64] = L"";
    GetClassNameW(control, kind, sizeof kind / sizeof *kind);
    if (!IsWindowVisible(control) || _wcsicmp(kind, L"Edit") != 0) return TRUE;
    reinterpret_cast<Field*>(data)->edit = control;
    return FALSE;
}

BOOL CALLBACK FindField(HWND window, LPARAM data) {
    auto& field = *reinterpret_cast<Field*>(data);
    if (IsWindowVisible(window) && TextOf(window) == field.title)
        EnumChildWindows(window, FindEdit, data);
    return field.edit == nullptr;
}

int Type(const char* title) {
    Field field{Wide(title)};
    EnumWindows(FindField, reinterpret_cast<LPARAM>(&field));
    if (!field.edit) return 1;
    // The edit field tells its page of the change (EN_CHANGE), as it does
    // for typing.
    std::wstring wide = WideArgument(3);
    DWORD_PTR done = 0;
    bool sent =
        SendMessageTimeoutW(field.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                            SMTO_ABORTIFHUNG, 2000, &done);
    return sent && done ? 0 : 1;
}

int Hold(const char* path, const char* seconds, DWORD share = 0) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open %s: error %lu\n", path, GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::atoi(seconds)) * 1000);
    CloseHandle(file);
    return 0;
}

// Runs the command line, with TOKEN where it is not null, to its end.
int Run(const char* commandLine, HANDLE token = nullptr) {
    std::wstring line = WideArgument(2);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    bool started = token ? CreateProcessAsUserW(token, nullptr, line.data(), nullptr, nullptr,
                                                FALSE, 0, nullptr, nullptr, &startup, &process)
                         : CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &startup, &process);
    if (!started) {
        std::fprintf(stderr, "cannot run %s: error %lu\n", commandLine, GetLastError());
        return 127;
    }
    if (token) {
        std::printf("pid %lu\n", process.dwProcessId);
        std::fflush(stdout);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

// Runs the command line with the token of the elevation asked for: this
// process's own, or the one linked to it.
int RunAs(const char* commandLine, bool elevatedAsked) {
    HANDLE own = nullptr;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY,
                          &own) ||
        !GetTokenInformation(own, TokenElevation, &elevation, sizeof elevation, &size)) {
        std::fprintf(stderr, "no token of this process: error %lu\n", GetLastError());
        return 127;
    }
    HANDLE token = nullptr;
    if ((elevation.TokenIsElevated != 0) == elevatedAsked) {
        if (!DuplicateTokenEx(own, MAXIMUM_ALLOWED, nullptr, SecurityImpersonation, TokenPrimary,
                              &token))
            token = nullptr;
    } else {
        TOKEN_LINKED_TOKEN linked{};
        if (GetTokenInformation(own, TokenLinkedToken, &linked, sizeof linked, &size))
            token = linked.LinkedToken;
    }
    CloseHandle(own);
    if (!token) {
        std::fprintf(stderr, "no %s token: error %lu\n", elevatedAsked ? "elevated" : "limited",
                     GetLastError());
        return 127;
    }
    int status = Run(commandLine, token);
    CloseHandle(token);
    return status;
}

DWORD ParentOf(DWORD pid) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == pid) parent = entry.th32ParentProcessID;
    CloseHandle(snapshot);
    return parent;
}

int Process(const char* title) {
    // The desktop's windows, the shell's among them, once this thread has one.
    GetDesktopWindow();
    HWND window = std::strcmp(title, "shell") == 0
                      ? GetShellWindow()
                      : FindWindowW(nullptr, WideArgument(2).c_str());
    DWORD pid = 0;
    if (!window || !GetWindowThreadProcessId(window, &pid)) return 1;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    HANDLE token = nullptr;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!process || !OpenProcessToken(process, TOKEN_QUERY, &token) ||
        !GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)) {
        std::fprintf(stderr, "window %p of process %lu: no token, error %lu\n",
                     static_cast<void*>(window), pid, GetLastError());
        return 1;
    }
    std::printf("pid %lu parent %lu elevated %lu\n", pid, ParentOf(pid), elevation.TokenIsElevated);
    CloseHandle(token);
    CloseHandle(process);
    return 0;
}

int Acl() {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL dacl = nullptr;
    if (GetNamedSecurityInfoW(WideArgument(2).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return 1;
    LPWSTR text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        return 1;
    PrintLine(text);
    LocalFree(text);
    LocalFree(descriptor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "texts") == 0) return Texts(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "type") == 0) return Type(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "read") == 0)
        return Hold(argv[2], argv[3], FILE_SHARE_READ);
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) return Run(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "limited") == 0) return RunAs(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "elevated") == 0) return RunAs(argv[2], true);
    if (argc == 3 && std::strcmp(argv[1], "process") == 0) return Process(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "acl") == 0) return Acl();
    std::fprintf(stderr,
                 "usage: installer_probe texts TITLE | type TITLE TEXT | hold FILE SECONDS | "
                 "read FILE SECONDS | run COMMAND_LINE | limited COMMAND_LINE | "
                 "elevated COMMAND_LINE | process TITLE | acl PATH\n");
    return 2;
}
