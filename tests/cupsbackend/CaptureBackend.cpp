// A CUPS backend for tests: appends each job's bytes, as CUPS hands them over, to the file its
// device URI names (capture:/path/file). CUPS's own file: device writes nothing for a queue
// without filters, so a raw queue needs this to show what it sent. Once a job's bytes are all
// written, a line "<job> <document format> <bytes>" goes to the file named with ".jobs" after
// it: a job without its line did not reach its end.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {
constexpr int kBackendFailed = 1; // CUPS_BACKEND_FAILED
constexpr char kScheme[] = "capture:";
} // namespace

int main(int argc, char **argv) {
    if (argc == 1) {
        // How CUPS lists the backend's devices.
        std::puts("direct capture \"Unknown\" \"Capture to a file\"");
        return 0;
    }
    if (argc < 6 || argc > 7) {
        std::fputs("Usage: capture job-id user title copies options [file]\n", stderr);
        return kBackendFailed;
    }
    const char *uri = std::getenv("DEVICE_URI");
    if (!uri || std::strncmp(uri, kScheme, sizeof kScheme - 1) != 0) {
        std::fputs("ERROR: no capture: device URI\n", stderr);
        return kBackendFailed;
    }
    const int in = argc == 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : 0;
    const int out =
        ::open(uri + sizeof kScheme - 1, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) {
        std::fprintf(stderr, "ERROR: %s\n", std::strerror(errno));
        return kBackendFailed;
    }
    char buffer[65536];
    long long total = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "ERROR: %s\n", std::strerror(errno));
            return kBackendFailed;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR) {
                std::fprintf(stderr, "ERROR: %s\n", std::strerror(errno));
                return kBackendFailed;
            }
            done += put > 0 ? put : 0;
        }
        total += got;
    }
    if (::close(out) != 0)
        return kBackendFailed;
    const std::string jobs = std::string(uri + sizeof kScheme - 1) + ".jobs";
    std::FILE *record = std::fopen(jobs.c_str(), "a");
    const char *format = std::getenv("CONTENT_TYPE");
    if (!record ||
        std::fprintf(record, "%s %s %lld\n", argv[1], format ? format : "-", total) < 0 ||
        std::fclose(record) != 0)
        return kBackendFailed;
    return 0;
}
