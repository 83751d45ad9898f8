#include "runner/InterruptedLine.h"

#include "host/core/files/InterruptionsHeld.h"
#include "host/core/files/SavingInProgress.h"

#include <signal.h>
#include <unistd.h>

namespace vlhost {

namespace {

constexpr auto& kInterruptions = host::kInterruptionSignals;

// The line the handler names; written by the script loop, read by the handler (0 before the
// run). It is this process's own value, or one in memory shared with a parent (KeepLineAt).
volatile sig_atomic_t gOwnLine = 0;
volatile sig_atomic_t* gLine = &gOwnLine;

struct sigaction gPreviousActions[sizeof kInterruptions / sizeof kInterruptions[0]];

// The "lines" the handler names while the host starts and while it stops.
constexpr sig_atomic_t kAtStart = -2;
constexpr sig_atomic_t kAtStop = -1;

// The messages made with async-signal-safe calls only: digits by hand, one write each. The
// temporary files of writes in progress are removed first, each target named as not saved.
extern "C" void reportInterruptedLine(int signal)
{
    host::SavingInProgress::AbandonAll(STDERR_FILENO);
    const sig_atomic_t at = *gLine;
    if (at == kAtStart || at == kAtStop) {
        static const char kAtStartMessage[] = "vlhost: interrupted while the host started\n";
        static const char kAtStopMessage[] = "vlhost: interrupted while the host stopped\n";
        if (at == kAtStart) {
            (void)!write(STDERR_FILENO, kAtStartMessage, sizeof kAtStartMessage - 1);
        } else {
            (void)!write(STDERR_FILENO, kAtStopMessage, sizeof kAtStopMessage - 1);
        }
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        sigaction(signal, &plain, nullptr);
        (void)raise(signal);
        return;
    }
    char message[64] = "vlhost: interrupted at line ";
    std::size_t length = sizeof "vlhost: interrupted at line " - 1;
    char digits[24];
    std::size_t count = 0;
    unsigned long line = static_cast<unsigned long>(at);
    do {
        digits[count++] = static_cast<char>('0' + line % 10);
        line /= 10;
    } while (line > 0 && count < sizeof digits);
    while (count > 0) {
        message[length++] = digits[--count];
    }
    message[length++] = '\n';
    (void)!write(STDERR_FILENO, message, length);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    (void)raise(signal);
}

}  // namespace

InterruptedLine::InterruptedLine()
{
    struct sigaction report {};
    report.sa_handler = reportInterruptedLine;
    sigemptyset(&report.sa_mask);
    for (int signal : kInterruptions) {
        sigaddset(&report.sa_mask, signal);
    }
    // A signal the caller ignored stays ignored: a run started with `nohup`, or in the
    // background of a shell, goes on when the terminal hangs up or Ctrl-C ends the foreground.
    std::size_t i = 0;
    for (int signal : kInterruptions) {
        struct sigaction& previous = gPreviousActions[i++];
        if (sigaction(signal, nullptr, &previous) == 0 && !host::IsSignalIgnored(signal)) {
            sigaction(signal, &report, nullptr);
        }
    }
}

InterruptedLine::~InterruptedLine()
{
    std::size_t i = 0;
    for (int signal : kInterruptions) {
        sigaction(signal, &gPreviousActions[i++], nullptr);
    }
}

void InterruptedLine::At(std::size_t number)
{
    *gLine = static_cast<sig_atomic_t>(number);
}

void InterruptedLine::AtStart()
{
    *gLine = kAtStart;
}

void InterruptedLine::AtStop()
{
    *gLine = kAtStop;
}

void InterruptedLine::KeepLineAt(volatile sig_atomic_t* cell)
{
    *cell = *gLine;
    gLine = cell;
}

std::string InterruptedLine::DescribeWhere()
{
    const sig_atomic_t at = *gLine;
    if (at == kAtStart) {
        return "while the host started";
    }
    if (at == kAtStop) {
        return "while the host stopped";
    }
    return at > 0 ? "at line " + std::to_string(at) : std::string();
}

}  // namespace vlhost
