# Reads "game_ms game_kib reference_ms reference_kib" per pair; prints each pair with its ratios,
# then the medians with min-max and the ratios of the medians.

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

BEGIN {
    printf "%4s  %10s %10s %6s   %10s %10s %6s\n", "pair", "game ms", "ref ms", "ratio", "game MiB", "ref MiB", "ratio"
}

NF == 4 {
    n++
    gm[n] = $1; gk[n] = $2; rm[n] = $3; rk[n] = $4
    tr[n] = $1 / $3; kr[n] = $2 / $4
    printf "%4d  %10.1f %10.1f %6.3f   %10.1f %10.1f %6.3f\n", n, $1, $3, tr[n], $2 / 1024, $4 / 1024, kr[n]
}

NF != 4 { failed++ }

END {
    if (n == 0) {
        print "no complete pair"
        exit 1
    }
    g = median(gm, n); glo = low; ghi = high
    r = median(rm, n); rlo = low; rhi = high
    printf "start-up  game %.1f ms (%.1f-%.1f), reference %.1f ms (%.1f-%.1f): ratio of medians %.3f, median of pair ratios %.3f\n",
        g, glo, ghi, r, rlo, rhi, g / r, median(tr, n)
    g = median(gk, n); glo = low; ghi = high
    r = median(rk, n); rlo = low; rhi = high
    printf "peak RSS  game %.1f MiB (%.1f-%.1f), reference %.1f MiB (%.1f-%.1f): ratio of medians %.3f, median of pair ratios %.3f\n",
        g / 1024, glo / 1024, ghi / 1024, r / 1024, rlo / 1024, rhi / 1024, g / r, median(kr, n)
    if (failed)
        printf "%d pair(s) failed to report\n", failed
}
