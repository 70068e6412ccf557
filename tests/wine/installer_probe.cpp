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
//   installer_probe run COMMAND_LINE
//     Runs COMMAND_LINE as it is, waits for its end and exits with its
//     status: an uninstaller's "_?=FOLDER" must be its last word, unquoted,
//     which no argument list that Wine quotes can give.
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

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

int Hold(const char* path, const char* seconds) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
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

int Run(const char* commandLine) {
    std::wstring line = WideArgument(2);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot run %s: error %lu\n", commandLine, GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "texts") == 0) return Texts(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "type") == 0) return Type(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) return Run(argv[2]);
    std::fprintf(stderr,
                 "usage: installer_probe texts TITLE | type TITLE TEXT | hold FILE SECONDS | "
                 "run COMMAND_LINE\n");
    return 2;
}
