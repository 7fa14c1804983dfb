"""The scripts' one binding to libX11: reads the screen, one window's
content and a window's geometry straight from the X server, and makes the
few requests a test makes in a window manager's or a user's place.

The screen is read with one GetImage request on the root window. A reader
that walks the window tree (as xwd does as soon as a window has a colormap
of its own, which Qt gives its windows) asks for each window's rectangle as
it was listed, and fails with BadMatch when that window changes size, maps
or unmaps in between. The root's rectangle never changes.

A window of its own may go away or change size between two requests: those
errors raise NotReady, which a wait takes as "not yet". Any other error is a
Failure with the server's message.
"""

import ctypes


class Failure(Exception):
    pass


class NotReady(Failure):
    """A read that a window changing under it spoiled: try again."""


_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFFFFFFFFFF
# The errors of a window that is unmapped, resized or destroyed under a request.
_TRANSIENT = (3, 8, 9, 12)  # BadWindow, BadMatch, BadDrawable, BadColor


class _XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_x11 = None
_errors = []
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_XErrorEvent))


@_ERROR_HANDLER
def _record_error(display, event):
    # Xlib's default handler ends the process; note the error and go on.
    text = ctypes.create_string_buffer(256)
    _x11.XGetErrorText(display, event.contents.error_code, text, len(text))
    _errors.append((event.contents.error_code, event.contents.request_code, text.value.decode(errors="replace")))
    return 0


def _lib():
    global _x11
    if _x11 is None:
        try:
            x11 = ctypes.CDLL("libX11.so.6")
        except OSError as error:
            raise Failure("libX11 cannot be loaded (scripts/install-deps.sh installs it): %s" % error) from None
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetErrorText.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        x11.XSetErrorHandler.restype = ctypes.c_void_p
        u = ctypes.POINTER(ctypes.c_uint)
        i = ctypes.POINTER(ctypes.c_int)
        x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), i, i, u, u, u, u]
        x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_int, i, i, ctypes.POINTER(ctypes.c_ulong)]
        x11.XGetImage.restype = ctypes.POINTER(_XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                           ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                           ctypes.POINTER(ctypes.c_ulong), i, ctypes.POINTER(ctypes.c_ulong),
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSetErrorHandler(_record_error)
        _x11 = x11
    return _x11


class Connection:
    """One connection for one read or one set of requests: a server that
    goes away later leaves nothing behind that Xlib would end the process
    over. Each request is checked at once, so an error names it."""

    def __init__(self, display):
        self.x11 = _lib()
        self.name = display
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure("cannot open the X display %s" % display)
        del _errors[:]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.x11.XCloseDisplay(self.dpy)
        return False

    def check(self, what, window=None):
        """Raises for the errors the last requests met: the transient ones of
        a window of its own as NotReady, all others as Failure."""
        if not _errors:
            return
        code, request, text = _errors[0]
        del _errors[:]
        message = "%s: X error %s (request %d)" % (what, text, request)
        if window is not None and code in _TRANSIENT:
            raise NotReady(message)
        raise Failure(message)

    def geometry(self, window):
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        ok = self.x11.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                                   ctypes.byref(depth))
        return ok, root.value, width.value, height.value

    def atom(self, name):
        return self.x11.XInternAtom(self.dpy, name.encode(), 0)

    def _sync(self, what, window):
        self.x11.XSync(self.dpy, 0)
        self.check(what, window)

    def set_property32(self, window, name, values):
        """Replaces a property of 32-bit values whose type is its own name
        (as WM_STATE is)."""
        atom = self.atom(name)
        data = (ctypes.c_long * len(values))(*values)
        self.x11.XChangeProperty(self.dpy, window, atom, atom, 32, 0, data, len(values))
        self._sync("setting %s of window %d" % (name, window), window)

    def property32(self, window, name):
        """The 32-bit values of a window's property: empty when it is not set."""
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        any_type = 0
        status = self.x11.XGetWindowProperty(self.dpy, window, self.atom(name), 0, 1024, 0, any_type,
                                             ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                             ctypes.byref(after), ctypes.byref(data))
        self.check("reading %s of window %d" % (name, window), window)
        try:
            if status != 0 or fmt.value != 32 or not data.value:
                return []
            # Xlib hands 32-bit values over as longs.
            return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value])
        finally:
            if data.value:
                self.x11.XFree(data)

    def managed_window(self, pid):
        """The first window the window manager manages for a process, or None."""
        root = self.x11.XDefaultRootWindow(self.dpy)
        for window in self.property32(root, "_NET_CLIENT_LIST"):
            if self.property32(window, "_NET_WM_PID") == [pid]:
                return window
        return None

    def unmap(self, window):
        self.x11.XUnmapWindow(self.dpy, window)
        self._sync("unmapping window %d" % window, window)

    def focus(self, window):
        """The keyboard focus to the window (PointerRoot: the pointer's
        window), reverting to the pointer's window."""
        pointer_root = 1
        self.x11.XSetInputFocus(self.dpy, window, pointer_root, 0)
        self._sync("focusing window %d" % window, window)

    def send_message(self, window, message_type, *data):
        """A ClientMessage of 32-bit values sent to the window itself."""
        event = _XEvent()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = self.atom(message_type)
        event.message.format = 32
        for i, value in enumerate(data):
            event.message.data[i] = self.atom(value) if isinstance(value, str) else value
        self.x11.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self._sync("sending %s to window %d" % (message_type, window), window)

    def image(self, what, drawable, width, height, window=None, x=0, y=0):
        """A rectangle of a drawable as (width, height, rgb), from (x, y)."""
        ximage = self.x11.XGetImage(self.dpy, drawable, x, y, width, height, _ALL_PLANES, _ZPIXMAP)
        self.check(what, window)
        if not ximage:
            raise Failure("%s: no image" % what)
        try:
            im = ximage.contents
            data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            return _to_rgb(data, im.width, im.height, im.bytes_per_line, im.bits_per_pixel, im.byte_order,
                           im.red_mask, im.green_mask, im.blue_mask)
        finally:
            self.x11.XDestroyImage(ximage)


def read_screen(display):
    """The whole screen as (width, height, rgb), in one request."""
    with Connection(display) as c:
        root = c.x11.XDefaultRootWindow(c.dpy)
        ok, _, width, height = c.geometry(root)
        c.check("reading the root window's size")
        if not ok:
            raise Failure("reading the root window's size failed")
        return c.image("reading the screen", root, width, height)


def read_window(display, window):
    """One window's own content as (width, height, rgb)."""
    with Connection(display) as c:
        what = "reading window %d" % window
        ok, _, width, height = c.geometry(window)
        c.check(what, window)
        if not ok:
            raise NotReady("%s: it has no geometry" % what)
        return c.image(what, window, width, height, window)


def window_geometry(display, window):
    """Absolute position and size of a window: (x, y, width, height)."""
    with Connection(display) as c:
        what = "the geometry of window %d" % window
        ok, root, width, height = c.geometry(window)
        c.check(what, window)
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if ok:
            ok = c.x11.XTranslateCoordinates(c.dpy, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                             ctypes.byref(child))
            c.check(what, window)
        if not ok:
            raise NotReady("%s: not known" % what)
        return x.value, y.value, width, height


def _to_rgb(pixels, width, height, bytes_per_line, bpp, byte_order, red_mask, green_mask, blue_mask):
    if bpp not in (24, 32):
        raise Failure("unexpected screen format: %d bits a pixel" % bpp)

    def shift(mask):
        s = 0
        while mask and not (mask >> s) & 1:
            s += 1
        return s

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rgb = bytearray(width * height * 3)
    step = bpp // 8
    if (byte_order, rs, gs, bs) == (0, 16, 8, 0):
        # The usual case: bytes B, G, R (and X at 32 bits).
        for y in range(height):
            line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
            out = y * width * 3
            rgb[out + 0:out + width * 3:3] = line[2::step]
            rgb[out + 1:out + width * 3:3] = line[1::step]
            rgb[out + 2:out + width * 3:3] = line[0::step]
    else:
        order = "little" if byte_order == 0 else "big"
        for y in range(height):
            for x in range(width):
                at = y * bytes_per_line + x * step
                v = int.from_bytes(pixels[at:at + step], order)
                i = (y * width + x) * 3
                rgb[i] = (v & red_mask) >> rs
                rgb[i + 1] = (v & green_mask) >> gs
                rgb[i + 2] = (v & blue_mask) >> bs
    return width, height, rgb
