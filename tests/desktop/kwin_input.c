/*
 * SPDX-FileCopyrightText: 2026 The periodic-table developers
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */

/*
 * Pointer and key input for the tests on KWin, through its fake-input protocol, as KDE Connect's mouse pad does.
 * Takes one command a line on standard input and answers each with one line, "ok" once the compositor has the
 * event (after a round trip), or "error" and why:
 *   move X Y             the pointer to a screen point
 *   button PRESSED       the left button pressed (1) or let go (0)
 *   key CODE PRESSED     a key by its Linux key code, pressed (1) or let go (0)
 * KWin grants the protocol to any client only when it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
 * Ends at the end of its input, or when its parent ends.
 */

#include <linux/input-event-codes.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { fake_input_version = 4 }; /* keyboard_key came with 4 */

static struct org_kde_kwin_fake_input *fake_input;
static uint32_t offered_version;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && !fake_input) {
        offered_version = version;
        if (version >= fake_input_version)
            fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, fake_input_version);
    }
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = { on_global, on_global_remove };

/* Whether the line is the command with that many integer arguments, and those arguments. */
static int parse(const char *line, const char *command, int count, long *values)
{
    size_t length = strlen(command);
    if (strncmp(line, command, length) != 0 || (line[length] != ' ' && line[length] != '\n'))
        return 0;
    const char *rest = line + length;
    for (int i = 0; i < count; i++) {
        char *end;
        values[i] = strtol(rest, &end, 10);
        if (end == rest)
            return 0;
        rest = end;
    }
    while (*rest == ' ' || *rest == '\n')
        rest++;
    return *rest == '\0';
}

static int is_state(long value)
{
    return value == 0 || value == 1;
}

/* Sends the command's request; NULL, or why not. */
static const char *send_command(const char *line)
{
    long values[2];
    if (parse(line, "move", 2, values)) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int((int)values[0]),
                                                        wl_fixed_from_int((int)values[1]));
    } else if (parse(line, "button", 1, values) && is_state(values[0])) {
        org_kde_kwin_fake_input_button(fake_input, BTN_LEFT,
                                       values[0] ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (parse(line, "key", 2, values) && values[0] > 0 && is_state(values[1])) {
        uint32_t state = values[1] ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED;
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)values[0], state);
    } else {
        return "unknown command";
    }
    return NULL;
}

int main(void)
{
    /* Nothing of a test may outlive it, even when the test is killed. */
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 1;
    setvbuf(stdout, NULL, _IOLBF, 0);

    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        printf("error no Wayland display to connect to\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    if (wl_display_roundtrip(display) < 0) {
        printf("error the compositor went away\n");
        return 1;
    }
    if (!fake_input) {
        if (offered_version)
            printf("error the compositor offers org_kde_kwin_fake_input version %u only\n", offered_version);
        else
            printf("error the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "periodic-table tests", "drives the program as a user would");
    if (wl_display_roundtrip(display) < 0) {
        printf("error the compositor went away\n");
        return 1;
    }
    printf("ok\n");

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        const char *failure = send_command(line);
        if (failure) {
            printf("error %s: %s", failure, line);
            if (!strchr(line, '\n'))
                printf("\n");
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            printf("error the compositor went away\n");
            return 1;
        }
        printf("ok\n");
    }
    wl_display_disconnect(display);
    return 0;
}
