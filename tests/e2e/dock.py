#!/usr/bin/python3
"""A desktop panel for the window tests: maps a dock window EDGE (top or bottom) of the screen,
HEIGHT pixels tall and grey, reserving that strip with a strut as taskbars do, and stays until
killed. Creates the file READY once the window is mapped.

  dock.py top|bottom HEIGHT READY
"""

import sys

from Xlib import X, Xatom, Xutil, display

GREY = 0x808080


def main():
    edge, height, ready = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    d = display.Display()
    screen = d.screen()
    width, screen_height = screen.width_in_pixels, screen.height_in_pixels
    y = 0 if edge == "top" else screen_height - height
    window = screen.root.create_window(0, y, width, height, 0, screen.root_depth,
                                       background_pixel=GREY,
                                       event_mask=X.StructureNotifyMask)
    atom = d.intern_atom
    window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                           [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom; then the partial strut's start and end of each edge.
    top, bottom = (height, 0) if edge == "top" else (0, height)
    strut = [0, 0, top, bottom]
    window.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut)
    window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                           strut + [0, 0, 0, 0, 0, width - 1 if top else 0,
                                    0, width - 1 if bottom else 0])
    window.set_wm_name("dock-" + edge)
    # The place is the panel's own: the window manager keeps it there.
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=y, width=width,
                               height=height)
    window.map()
    d.sync()
    while d.next_event().type != X.MapNotify:
        pass
    open(ready, "w").close()
    while True:
        d.next_event()

if __name__ == "__main__":
    main()
