#include "backends/win32/win32_process.h"

#include <atomic>

#include "backends/win32/conventions.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

std::string Win32Process::ExePath() {
    // The call cuts a path that does not fit and says so only by filling the whole buffer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return Narrow(std::wstring_view(buffer.data(), n));
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

std::string Win32Process::ExeFolder() { return FolderOf(ExePath()); }

std::string Win32Process::CommandTail() {
    const std::string commandLine = Narrow(GetCommandLineW());
    return std::string(TailAfterProgram(commandLine));
}

namespace {

using TempPathFunction = DWORD(WINAPI*)(DWORD, LPWSTR);

// GetTempPath2W where kernel32 has it (Windows 11, and later updates of Windows 10 and Server
// 2022): the same for a user, but for SYSTEM a folder of its own (Windows\SystemTemp) in place of
// Windows\Temp, where every user may write.
TempPathFunction TempPathCall() {
    HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    auto second = kernel32 ? reinterpret_cast<TempPathFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(kernel32, "GetTempPath2W")))
                           : nullptr;
    return second ? second : GetTempPathW;
}

}  // namespace

std::optional<std::string> Win32Process::TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    constexpr DWORD capacity = sizeof buffer / sizeof buffer[0];
    const DWORD n = TempPathCall()(capacity, buffer);
    std::optional<std::wstring> folder = TempFolderFrom(n, capacity, std::wstring_view(buffer, capacity));
    if (!folder) return std::nullopt;
    return Narrow(*folder);
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

namespace {

struct SharedItems {
    std::size_t count;
    const std::function<void(std::size_t, unsigned)>& task;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
};

struct Worker {
    SharedItems* items;
    unsigned number;
};

void TakeItems(SharedItems& items, unsigned worker) {
    for (std::size_t item; (item = items.next.fetch_add(1)) < items.count;) {
        items.task(item, worker);
        items.done.fetch_add(1);
    }
}

DWORD WINAPI RunWorker(void* argument) {
    Worker& worker = *static_cast<Worker*>(argument);
    TakeItems(*worker.items, worker.number);
    return 0;
}

constexpr DWORD WaitingEveryMs = 50;

}  // namespace

void Win32Process::ForEachAtOnce(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                                 const std::function<void(std::size_t)>& waiting) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    unsigned threads = interfaces::WorkersAtOnce;
    if (system.dwNumberOfProcessors < threads) threads = system.dwNumberOfProcessors;
    if (count < threads) threads = static_cast<unsigned>(count);
    SharedItems items{.count = count, .task = task};
    if (threads <= 1) {
        for (std::size_t item = 0; item < count; ++item) {
            task(item, 0);
            waiting(item + 1);
        }
        return;
    }
    Worker workers[interfaces::WorkersAtOnce];
    HANDLE handles[interfaces::WorkersAtOnce];
    DWORD started = 0;
    unsigned unstarted = threads;  // a worker number no thread took
    for (unsigned n = 0; n < threads; ++n) {
        workers[n] = {&items, n};
        // The executable's own stack size: the system's calls on the workers need what they need.
        HANDLE thread = CreateThread(nullptr, 0, RunWorker, &workers[n], 0, nullptr);
        // Without it the calling thread does that worker's share once the others are under way.
        if (thread) {
            handles[started++] = thread;
        } else if (unstarted == threads) {
            unstarted = n;
        }
    }
    if (unstarted < threads) TakeItems(items, unstarted);
    while (started > 0) {
        const DWORD result = WaitForMultipleObjects(started, handles, TRUE, WaitingEveryMs);
        if (result == WAIT_TIMEOUT) {
            waiting(items.done.load());
            continue;
        }
        // A failed wait must not end the call while the threads still use the items.
        if (result == WAIT_FAILED)
            for (DWORD n = 0; n < started; ++n) WaitForSingleObject(handles[n], INFINITE);
        break;
    }
    for (DWORD n = 0; n < started; ++n) CloseHandle(handles[n]);
}

}  // namespace typloom::win32
