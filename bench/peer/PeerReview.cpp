// A peer of the review's open, for comparison: a one-pass INI reader (inih) collects the entry
// sections, a stable sort orders them by date and time, newest first, and the rows go out as
// comma-separated values. Dates are day/month/year, times "hh:nn AM/PM", as the benchmark log
// writes them.
//
//   jotrix-peer-review LOG CSV

#include <ini.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string section;
    std::string user;
    std::string unit;
    std::string date;
    std::string time;
    std::string entry;
    // Sort key, filled in by main once parsing is done, because DATE and TIME arrive in separate
    // callbacks.
    long long moment = 0;
};

struct Reading {
    std::vector<Entry> entries;
};

// Called by inih for each name and value pair. Returning 1 means handled; inih takes 0 as an
// error, so foreign sections and unknown names return 1 too.
int onValue(void *user, const char *section, const char *name, const char *value) {
    auto &reading = *static_cast<Reading *>(user);
    if (strncasecmp(section, "LOGENTRY", 8) != 0)
        return 1;
    // A changed section name starts a new entry. Only the last entry is compared, so a name that
    // returns after another entry section gives a second entry.
    if (reading.entries.empty() || reading.entries.back().section != section)
        reading.entries.emplace_back().section = section;
    Entry &e = reading.entries.back();
    if (strcasecmp(name, "USER") == 0)
        e.user = value;
    else if (strcasecmp(name, "UNIT") == 0)
        e.unit = value;
    else if (strcasecmp(name, "DATE") == 0)
        e.date = value;
    else if (strcasecmp(name, "TIME") == 0)
        e.time = value;
    else if (strcasecmp(name, "ENTRY") == 0)
        e.entry = value;
    return 1;
}

// Packs date and time into one number whose order is the order in time: factors 13 and 32 exceed
// the highest month and day. 25/12/2001 03:45 PM gives 1199268945. Fields that sscanf cannot read
// stay 0.
long long momentOf(const Entry &e) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    char half[3] = {};
    std::sscanf(e.date.c_str(), "%d/%d/%d", &day, &month, &year);
    std::sscanf(e.time.c_str(), "%d:%d %2s", &hour, &minute, half);
    // The remainder makes 12 AM hour 0 and 12 PM hour 12; 03 PM becomes 15.
    hour = hour % 12 + (half[0] == 'P' ? 12 : 0);
    return ((((year * 13LL + month) * 32 + day) * 24 + hour) * 60) + minute;
}

void putField(std::string &out, const std::string &text, bool flatten) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With flatten, the two characters backslash and r, the log's line break, become one
        // space.
        if (flatten && text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'r') {
            out += ' ';
            ++i;
        } else {
            // A quote inside a quoted field is doubled, as CSV readers expect.
            if (text[i] == '"')
                out += '"';
            out += text[i];
        }
    }
    out += '"';
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LOG CSV\n", argv[0]);
        return 2;
    }
    Reading reading;
    // A positive result is the line number of the first parse error, which does not stop the run;
    // negative means the file could not be read.
    if (ini_parse(argv[1], onValue, &reading) < 0) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<Entry> &entries = reading.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry &e) { return e.entry.empty(); }),
                  entries.end());
    for (Entry &e : entries)
        e.moment = momentOf(e);
    // Entries of the same minute keep their order in the file.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.moment > b.moment; });

    std::FILE *csv = std::fopen(argv[2], "wb");
    if (!csv) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    std::string out;
    for (const Entry &e : entries) {
        putField(out, e.user, false);
        out += ',';
        putField(out, e.unit.substr(e.unit.find_last_of("\\/") + 1), false);
        out += ',';
        putField(out, e.date, false);
        out += ',';
        putField(out, e.time, false);
        out += ',';
        putField(out, e.entry, true);
        out += "\r\n";
        // Writes out in pieces of just over 64 KiB; the call after the loop writes the rest.
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), csv);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), csv);
    return std::fclose(csv) == 0 ? 0 : 1;
}
