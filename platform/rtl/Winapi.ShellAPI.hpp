// platform/rtl/Winapi.ShellAPI.hpp: the shell's open call: hands a document or web address to the
// desktop's opener, started as a program of its own that the caller never waits for.
#pragma once

#include "Winapi.Messages.hpp"

namespace Winapi::ShellAPI {

using Winapi::Messages::HWND;

// Show commands. A desktop opener picks its own window state, so they are accepted and unused.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

// Results at or below 32 are errors.
constexpr System::NativeInt SE_ERR_FNF = 2;       // nothing to open, or an opener that fails
constexpr System::NativeInt SE_ERR_OOM = 8;       // the opener could not be started
constexpr System::NativeInt SE_ERR_NOASSOC = 31;  // no opener found
constexpr System::NativeInt SE_ERR_SUCCESS = 42;  // what a started opener answers

// Opens AFile (UTF-8) with the desktop's opener: the program that the BROWSER setting names, else
// xdg-open, found on PATH unless the setting holds a path. The text is the program's one argument;
// no shell reads it. Only the default verb (AOperation null or "open") is offered, and the
// parameters must be empty; a directory, when given, is the opener's working directory. Returns
// once the opener has started, with a value above 32, or with an error value at or below 32; a
// text that is empty or starts with "-" (which an opener would read as an option) is refused
// with SE_ERR_FNF.
KV_EXPORT System::NativeInt ShellExecuteW(HWND AWnd, const char* AOperation, const char* AFile,
                                          const char* AParameters, const char* ADirectory,
                                          int AShowCmd);

// What ShellExecuteW runs in place of starting the opener; tests put a recorder here. Null: the
// opener is started.
using TShellExecuteHook = System::NativeInt (*)(HWND AWnd, const char* AOperation,
                                                const char* AFile, const char* AParameters,
                                                const char* ADirectory, int AShowCmd);
// Sets the hook and answers the previous one.
KV_EXPORT TShellExecuteHook SetShellExecuteHook(TShellExecuteHook AHook);

}  // namespace Winapi::ShellAPI
