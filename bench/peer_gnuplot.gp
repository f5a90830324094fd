# SPDX-License-Identifier: GPL-3.0-or-later
# Hill's force-velocity curve, (F + a)(V + b) = c with a = 10 g, b = 1 cm/s,
# c = 110 g*cm/s, and its power curve on a second axis, sampled at 1000 loads
# and written as a 1165 x 600 pixel PNG by gnuplot's cairo terminal: the same
# picture as peer_matplotlib.py. Usage: gnuplot -c peer_gnuplot.gp out.png
a = 10.0
b = 1.0
c = 110.0
f_max = (c - a * b) / b
v_max = (c - a * b) / a
velocity(F) = c / (F + a) - b
power(F) = F * velocity(F)
# dP/dF = a c / (F + a)^2 - b vanishes at F = sqrt(a c / b) - a.
f_at_max = sqrt(a * c / b) - a
p_max = power(f_at_max)

set terminal pngcairo size 1165,600
set output ARG1
set samples 1000
set xrange [0:110]
set yrange [0:11]
set y2range [0:60]
set xlabel "F [g]"
set ylabel "V [cm/s]" textcolor rgb "blue"
set y2label "P (cm·g/s)" textcolor rgb "red"
set ytics nomirror
set y2tics
set key off
set arrow from first f_at_max, second p_max + 3.5 to first f_at_max, second p_max head
set label "Pmax" at first f_at_max, second p_max + 4.5 center
set title sprintf("Hill: a = %g, b = %g, c = %g; Fmax = %.3f, Vmax = %.3f, Pmax = %.3f", \
                  a, b, c, f_max, v_max, p_max)
plot [0:f_max] velocity(x) axes x1y1 with lines linecolor rgb "blue", \
               power(x) axes x1y2 with lines linecolor rgb "red"
