#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hill's force-velocity curve, (F + a)(V + b) = c with a = 10 g, b = 1 cm/s,
c = 110 g*cm/s, and its power curve on a second axis, computed at 1000 loads
and saved as a 1165 x 600 pixel PNG: the picture a teacher would otherwise
make with a short matplotlib script. Usage: peer_matplotlib.py out.png"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

a, b, c = 10.0, 1.0, 110.0
f_max = (c - a * b) / b
v_max = (c - a * b) / a
load = np.arange(1000) * f_max / 1000
velocity = c / (load + a) - b
power = load * velocity
at_max = int(np.argmax(power))

fig, ax_v = plt.subplots(figsize=(11.65, 6.0), dpi=100)
ax_v.plot(load, velocity, color="blue")
ax_v.set_xlim(0, 110)
ax_v.set_ylim(0, 11)
ax_v.set_xlabel("F [g]")
ax_v.set_ylabel("V [cm/s]", color="blue")
ax_p = ax_v.twinx()
ax_p.plot(load, power, color="red")
ax_p.set_ylim(0, 60)
ax_p.set_ylabel("P (cm·g/s)", color="red")
ax_p.annotate("Pmax", xy=(load[at_max], power[at_max]), xytext=(0, 18),
              textcoords="offset points", ha="center",
              arrowprops={"arrowstyle": "->"})
ax_v.set_title(f"Hill: a = {a:g}, b = {b:g}, c = {c:g}; "
               f"Fmax = {f_max:.3f}, Vmax = {v_max:.3f}, Pmax = {power[at_max]:.3f}")
fig.savefig(sys.argv[1], dpi=100)
