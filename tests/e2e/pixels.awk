# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a screenshot of the graph against a list of expectations.
#
# First input: the expectations, one a line, coordinates in graph bitmap
# pixels (x to the right, y down), colours as RRGGBB:
#   at    NAME X Y COLOUR                    pixel (X, Y) has COLOUR
#   not   NAME X Y COLOUR                    pixel (X, Y) has another colour
#   near  NAME X Y R COLOUR                  some pixel at most R away in x and
#                                            in y from (X, Y) has COLOUR
#   count NAME X0 Y0 X1 Y1 COLOUR MIN MAX    the rectangle (both corners
#                                            included) holds MIN to MAX pixels
#                                            of COLOUR
#   left  NAME X0 Y0 X1 Y1 COLOUR LO HI      the leftmost pixel of COLOUR in
#                                            the rectangle lies in column LO to HI
# Second input: the screenshot of the graph with a margin of `margin` pixels
# on every side, white made transparent, as ImageMagick's sparse-color format
# lists it: "x,y,srgba(r,g,b,a)" for every other pixel, one a line.
#
# Prints a line for every expectation that fails, with what was found, and
# exits with 1 if any failed.

FNR == NR {
    if (NF > 0 && $1 !~ /^#/)
        want[++nWant] = $0
    next
}

{
    split($0, f, /[,()]/)
    px[(f[1] - margin) "," (f[2] - margin)] = sprintf("%02X%02X%02X", f[4], f[5], f[6])
}

function pixel(x, y,    key) {
    key = x "," y
    return (key in px) ? px[key] : "FFFFFF"
}

function countIn(x0, y0, x1, y1, colour,    x, y, n) {
    n = 0
    for (y = y0; y <= y1; y++)
        for (x = x0; x <= x1; x++)
            if (pixel(x, y) == colour)
                n++
    return n
}

function leftmost(x0, y0, x1, y1, colour,    x, y) {
    for (x = x0; x <= x1; x++)
        for (y = y0; y <= y1; y++)
            if (pixel(x, y) == colour)
                return x
    return "none"
}

function failed(name, detail) {
    printf "  %s: %s\n", name, detail
    nFailed++
}

END {
    for (k = 1; k <= nWant; k++) {
        split(want[k], f, " ")
        kind = f[1]
        name = f[2]
        if (kind == "at" || kind == "not") {
            got = pixel(f[3], f[4])
            if ((got == f[5]) != (kind == "at"))
                failed(name, sprintf("(%d,%d) is %s, expected %s%s", f[3], f[4], got,
                                     kind == "not" ? "anything but " : "", f[5]))
        } else if (kind == "near") {
            n = countIn(f[3] - f[5], f[4] - f[5], f[3] + f[5], f[4] + f[5], f[6])
            if (n == 0)
                failed(name, sprintf("no %s within %d pixels of (%d,%d), which is %s", f[6], f[5], f[3],
                                     f[4], pixel(f[3], f[4])))
        } else if (kind == "count") {
            n = countIn(f[3], f[4], f[5], f[6], f[7])
            if (n < f[8] || n > f[9])
                failed(name, sprintf("%d pixels of %s in (%d,%d)-(%d,%d), expected %d to %d", n, f[7], f[3],
                                     f[4], f[5], f[6], f[8], f[9]))
        } else if (kind == "left") {
            x = leftmost(f[3], f[4], f[5], f[6], f[7])
            if (x == "none" || x < f[8] || x > f[9])
                failed(name, sprintf("leftmost %s in (%d,%d)-(%d,%d) is at column %s, expected %d to %d", f[7],
                                     f[3], f[4], f[5], f[6], x, f[8], f[9]))
        } else {
            failed(name, "unknown expectation " kind)
        }
    }
    exit nFailed > 0
}
