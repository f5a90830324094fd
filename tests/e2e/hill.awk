# Prints, as expectations for pixels.awk, where a Draw must have put the
# curves of Hill's full equation (F + a)(V + b) = c on the graph bitmap,
# worked out here afresh from the parameters.
#
# Variables (awk -v):
#   a, b, c                     the parameters of this curve
#   a1, b1, c1                  those of the first curve of the graph, which
#                               fix the axis scales (the same for a single curve)
#   kind                        "VP" (velocity and power) or "P" (power alone)
#   vColour, pColour            the colours of the two curves, RRGGBB
#   first                       1 when this curve drew the ticks
#   xLeft, xRight, yTop, yBottom  the graph frame
#   tag                         a prefix for the names of the expectations

# Rounds a value that is not negative to the nearest integer, a half to even.
function rnd(x,    n, d) {
    n = int(x)
    d = x - n
    if (d > 0.5 || (d == 0.5 && n % 2 == 1))
        n++
    return n
}

# The curve on the 1000-point load grid; sets fMax, vMax, pMax and the index
# of the largest power (the first of equal ones).
function curve(a, b, c,    i) {
    fMax = (c - a * b) / b
    vMax = (c - a * b) / a
    pMax = 0
    jMax = -1
    for (i = 0; i < 1000; i++) {
        F[i] = (i * fMax) / 1000
        V[i] = c / (F[i] + a) - b
        P[i] = F[i] * V[i]
        if (P[i] > pMax) {
            pMax = P[i]
            jMax = i
        }
    }
}

function col(f) { return xLeft + rnd(W * (f / fAxis)) }
function vRow(v) { return yBottom - rnd(H * (v / vAxis)) }
function pRow(p) { return yBottom - rnd(S * (p / pAxis)) }

function expect(line) { print line }

BEGIN {
    W = xRight - xLeft
    H = yBottom - yTop
    # The first curve of a graph fixes the scales: the next multiple of 10
    # above Fmax and Pmax, the next whole number above Vmax.
    curve(a1, b1, c1)
    fAxis = (int(fMax / 10) + 1) * 10
    vAxis = int(vMax) + 1
    pAxis = (int(pMax / 10) + 1) * 10
    curve(a, b, c)
    # With both curves the power scale spans from the load axis up to the row
    # of the velocity at maximum power.
    S = kind == "VP" ? vRow(V[jMax]) : H
    xm = col(F[jMax])
    ym = pRow(pMax)

    # Points along each curve, away from the axes and the ticks, which are
    # drawn over the curves, and from the places where the other curve or the
    # marker runs over them.
    for (i = 50; i < 1000; i += 100) {
        x = col(F[i])
        rv = vRow(V[i])
        rp = pRow(P[i])
        if (x < xLeft + 8 || x > xRight)
            continue
        if (kind == "VP" && rv > yTop - 30 && rv < yBottom - 8 && (rv - rp > 2 || rp - rv > 2) &&
            (rv - ym > 2 || ym - rv > 2) && (x - xm > 2 || xm - x > 2))
            expect(sprintf("near %s-velocity-point-%d %d %d 1 %s", tag, i, x, rv, vColour))
        if (rp > yTop - 30 && rp < yBottom - 8)
            expect(sprintf("near %s-power-point-%d %d %d 1 %s", tag, i, x, rp, pColour))
    }

    if (kind == "VP") {
        # The maximum-power marker: a red line out from the left axis and one
        # up from the load axis, each one pixel wide, meeting at the top of
        # the power curve; an arrow and "Pmax" above it.
        expect(sprintf("count %s-marker-across %d %d %d %d FF0000 %d %d", tag, xLeft, ym, xm, ym,
                       xm - xLeft + 1, xm - xLeft + 1))
        expect(sprintf("count %s-marker-up %d %d %d %d FF0000 %d %d", tag, xm, ym, xm, yBottom,
                       yBottom - ym + 1, yBottom - ym + 1))
        expect(sprintf("count %s-marker-across-thin %d %d %d %d FF0000 0 0", tag, xLeft + 15, ym - 1,
                       int((xLeft + xm) / 2), ym - 1))
        expect(sprintf("count %s-marker-across-thin %d %d %d %d FF0000 0 0", tag, xLeft + 15, ym + 1,
                       int((xLeft + xm) / 2), ym + 1))
        expect(sprintf("count %s-marker-up-thin %d %d %d %d FF0000 0 0", tag, xm - 1, ym + 5, xm - 1,
                       yBottom - 5))
        expect(sprintf("count %s-marker-up-thin %d %d %d %d FF0000 0 0", tag, xm + 1, ym + 5, xm + 1,
                       yBottom - 5))
        expect(sprintf("count %s-marker-arrow %d %d %d %d FF0000 4 200", tag, xm - 2, ym - 30, xm + 14, ym - 13))
        expect(sprintf("count %s-marker-Pmax %d %d %d %d FF0000 15 400", tag, xm - 15, ym - 50, xm + 45,
                       ym - 33))
    }

    if (first) {
        # Ticks cross their axis, 11 pixels long, drawn after the curves. The
        # later curves of a multiple-curve graph may end on a load tick.
        n = kind == "VP" ? rnd(fAxis / 10) : 0
        for (k = 1; k <= n; k++) {
            x = col(10 * k)
            expect(sprintf("count %s-load-tick-%d %d %d %d %d 000000 11 11", tag, 10 * k, x, yBottom - 5, x,
                           yBottom + 5))
        }
        if (kind == "VP") {
            n = rnd(vAxis)
            for (k = 1; k <= n; k++) {
                y = yBottom - rnd(H * (k / vAxis))
                expect(sprintf("count %s-velocity-tick-%d %d %d %d %d 000000 11 11", tag, k, xLeft - 5, y,
                               xLeft + 5, y))
            }
        }
        n = rnd(pAxis / 10)
        for (k = 1; k <= n; k++) {
            y = pRow(10 * k)
            if (kind == "VP")
                expect(sprintf("count %s-power-tick-%d %d %d %d %d 000000 11 11", tag, 10 * k, xRight + 15, y,
                               xRight + 25, y))
            else
                expect(sprintf("count %s-power-tick-%d %d %d %d %d 000000 11 11", tag, 10 * k, xLeft - 5, y,
                               xLeft + 5, y))
        }
    }
}
