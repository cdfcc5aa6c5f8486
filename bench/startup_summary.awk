# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads one pair a line: "game-map game-map-CPU game-KiB ref-map ref-map-CPU ref-KiB game-paint
# game-paint-CPU ref-paint ref-paint-CPU" (milliseconds and KiB).
# Prints each pair with its ratios, then for each figure the medians with min-max, and the pair
# ratios' median with their quartiles and min-max.

function sort(values, n, sorted,    i, j, t) {
    for (i = 1; i <= n; i++)
        sorted[i] = values[i]
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
        }
}

# The q-quantile of sorted[1..n], interpolated between neighbours.
function quantile(sorted, n, q,    position, below) {
    position = 1 + (n - 1) * q
    below = int(position)
    return below >= n ? sorted[n] : sorted[below] + (position - below) * (sorted[below + 1] - sorted[below])
}

function summary(name, unit, scale, game, reference, ratios,    g, r, q) {
    sort(game, n, g); sort(reference, n, r); sort(ratios, n, q)
    printf "%-13s game %7.1f %s (%.1f-%.1f), reference %7.1f %s (%.1f-%.1f)\n", name,
        quantile(g, n, 0.5) / scale, unit, g[1] / scale, g[n] / scale,
        quantile(r, n, 0.5) / scale, unit, r[1] / scale, r[n] / scale
    printf "%-13s ratio: median of %d pairs %.3f, quartiles %.3f-%.3f, min-max %.3f-%.3f; ratio of medians %.3f\n", "",
        n, quantile(q, n, 0.5), quantile(q, n, 0.25), quantile(q, n, 0.75), q[1], q[n],
        quantile(g, n, 0.5) / quantile(r, n, 0.5)
}

BEGIN {
    printf "%4s  %8s %8s %6s  %8s %8s %6s  %8s %8s %6s  %8s %8s %6s  %8s %8s %6s\n", "pair",
        "game map", "ref map", "ratio", "game CPU", "ref CPU", "ratio", "game 1st", "ref 1st", "ratio",
        "game CPU", "ref CPU", "ratio", "game MiB", "ref MiB", "ratio"
}

NF == 10 {
    n++
    gm[n] = $1; gmc[n] = $2; gk[n] = $3; rm[n] = $4; rmc[n] = $5; rk[n] = $6
    gp[n] = $7; gpc[n] = $8; rp[n] = $9; rpc[n] = $10
    mr[n] = $1 / $4; mcr[n] = $2 / $5; kr[n] = $3 / $6; pr[n] = $7 / $9; pcr[n] = $8 / $10
    printf "%4d  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f\n", n,
        $1, $4, mr[n], $2, $5, mcr[n], $7, $9, pr[n], $8, $10, pcr[n], $3 / 1024, $6 / 1024, kr[n]
}

NF != 10 { failed++ }

END {
    if (n == 0) {
        print "no complete pair"
        exit 1
    }
    summary("launch to map", "ms", 1, gm, rm, mr)
    summary("CPU to map", "ms", 1, gmc, rmc, mcr)
    summary("first paint", "ms", 1, gp, rp, pr)
    summary("CPU to paint", "ms", 1, gpc, rpc, pcr)
    summary("peak RSS", "MiB", 1024, gk, rk, kr)
    if (failed)
        printf "%d pair(s) failed to report\n", failed
}
