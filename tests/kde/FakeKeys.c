// Presses keys on a KWin session through its fake-input protocol (which KWin offers to every
// client when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). Each argument is one chord:
// key names joined by '+' ("ctrl+q", "alt+t", "return"), held together and released in reverse;
// "text:..." types its letters, digits, blanks and '+' one by one.
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

// Null until global() binds it; main() checks it before the first press().
static struct org_kde_kwin_fake_input *fake;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
    (void)data;
    // Binding above the version the compositor announces is a protocol error, so the lower of the
    // two is taken: an offer of 6 is bound as 4, an offer of 3 as 3.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                version < 4 ? version : 4);
}

// Does nothing, but the listener needs it: libwayland aborts when an event arrives for a null
// handler.
static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

// Evdev codes of the letters a to z, in the keyboard's rows.
static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Takes a length because the name may be a piece of a longer argument, with no null after it.
// Gives -1 for a name it does not know; capitals are unknown too, so callers lower them first.
static int code_of(const char *name, size_t length) {
    static const struct {
        const char *name;
        int code;
    } named[] = {{"ctrl", KEY_LEFTCTRL}, {"alt", KEY_LEFTALT},  {"shift", KEY_LEFTSHIFT},
                 {"tab", KEY_TAB},       {"return", KEY_ENTER}, {"escape", KEY_ESC},
                 {"down", KEY_DOWN},     {"up", KEY_UP},        {"space", KEY_SPACE},
                 {"meta", KEY_LEFTMETA}, {"equal", KEY_EQUAL}};
    // Equal lengths are required, so "t" is not taken for "tab" and goes on to the letters, where
    // index 19 gives 20.
    for (size_t i = 0; i < sizeof named / sizeof *named; ++i)
        if (strlen(named[i].name) == length && strncmp(named[i].name, name, length) == 0)
            return named[i].code;
    if (length == 1 && name[0] >= 'a' && name[0] <= 'z')
        return letters[name[0] - 'a'];
    // The codes of 1 to 9 follow one another, so '3' gives KEY_1 + 2; 0 comes after 9 on the
    // keyboard and has its own case.
    if (length == 1 && name[0] >= '1' && name[0] <= '9')
        return KEY_1 + name[0] - '1';
    if (length == 1 && name[0] == '0')
        return KEY_0;
    return -1;
}

// Keys go down in the order given, so a modifier must come first to act on the rest. The roundtrip
// returns once the compositor has handled the requests.
static void press(struct wl_display *display, const int *codes, int count) {
    for (int i = 0; i < count; ++i)
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], 1);
    for (int i = count - 1; i >= 0; --i)
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], 0);
    wl_display_roundtrip(display);
    usleep(30000); // lets the focused client take the keys before the next chord
}

int main(int argc, char **argv) {
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland display\n");
        return 2;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    // The announcements of the globals arrive before the roundtrip's own reply, so fake is set by
    // now if the compositor offers it.
    wl_display_roundtrip(display);
    if (!fake) {
        fprintf(stderr, "the compositor offers no fake input\n");
        return 2;
    }
    // Has to precede the key requests, since KWin drops those of a client that has not
    // authenticated.
    org_kde_kwin_fake_input_authenticate(fake, "jotrix tests", "presses keys in a test");
    for (int a = 1; a < argc; ++a) {
        int codes[8], count = 0;
        if (strncmp(argv[a], "text:", 5) == 0) {
            for (const char *c = argv[a] + 5; *c; ++c) {
                char lower = *c >= 'A' && *c <= 'Z' ? (char)(*c - 'A' + 'a') : *c;
                // A capital is its small letter with Shift, and '+' is Shift with the equal key,
                // as on a US layout.
                int shifted = lower != *c || *c == '+';
                int chord[2] = {KEY_LEFTSHIFT, *c == '+'   ? KEY_EQUAL
                                               : *c == ' ' ? KEY_SPACE
                                                           : code_of(&lower, 1)};
                if (chord[1] < 0) {
                    fprintf(stderr, "no key for '%c'\n", *c);
                    return 2;
                }
                // Shift is always in chord[0]. For 'a' the pointer moves past it and one key is
                // sent; for 'A' it stays and both are.
                press(display, chord + !shifted, 1 + shifted);
            }
            continue;
        }
        // The count keeps the writes within codes, which holds eight keys.
        for (const char *part = argv[a]; *part && count < 8;) {
            size_t length = strcspn(part, "+");
            if ((codes[count++] = code_of(part, length)) < 0) {
                fprintf(stderr, "no key named %.*s\n", (int)length, part);
                return 2;
            }
            // Steps over the '+' only where there is one, so the last name stops at the
            // terminating null: "ctrl+q" advances by 5, then by 1.
            part += length + (part[length] == '+');
        }
        press(display, codes, count);
    }
    org_kde_kwin_fake_input_destroy(fake);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
