# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads one pair a line: "game_ms game_cpu_ms game_kib reference_ms reference_cpu_ms reference_kib".
# Prints each pair with its ratios, then the medians with min-max and the ratios of the medians.

function median(values, n,    sorted, i, j, t) {
    for (i = 1; i <= n; i++)
        sorted[i] = values[i]
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
        }
    low = sorted[1]
    high = sorted[n]
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}

function summary(name, unit, scale, game, reference, ratios,    g, glo, ghi, r, rlo, rhi) {
    g = median(game, n); glo = low; ghi = high
    r = median(reference, n); rlo = low; rhi = high
    printf "%-9s game %.1f %s (%.1f-%.1f), reference %.1f %s (%.1f-%.1f): ratio of medians %.3f, median of pair ratios %.3f\n",
        name, g / scale, unit, glo / scale, ghi / scale, r / scale, unit, rlo / scale, rhi / scale, g / r, median(ratios, n)
}

BEGIN {
    printf "%4s  %9s %9s %6s  %9s %9s %6s  %9s %9s %6s\n", "pair", "game ms", "ref ms", "ratio",
        "game CPU", "ref CPU", "ratio", "game MiB", "ref MiB", "ratio"
}

NF == 6 {
    n++
    gm[n] = $1; gc[n] = $2; gk[n] = $3; rm[n] = $4; rc[n] = $5; rk[n] = $6
    mr[n] = $1 / $4; cr[n] = $2 / $5; kr[n] = $3 / $6
    printf "%4d  %9.1f %9.1f %6.3f  %9.1f %9.1f %6.3f  %9.1f %9.1f %6.3f\n",
        n, $1, $4, mr[n], $2, $5, cr[n], $3 / 1024, $6 / 1024, kr[n]
}

NF != 6 { failed++ }

END {
    if (n == 0) {
        print "no complete pair"
        exit 1
    }
    summary("start-up", "ms", 1, gm, rm, mr)
    summary("CPU", "ms", 1, gc, rc, cr)
    summary("peak RSS", "MiB", 1024, gk, rk, kr)
    if (failed)
        printf "%d pair(s) failed to report\n", failed
}
