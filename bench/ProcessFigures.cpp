#include "ProcessFigures.h"

#include <fstream>
#include <string>

namespace tessarin::bench {
namespace {

long StatusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name + ":") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace

long PeakResidentKiB()
{
    return StatusField("VmHWM");
}

long ResidentKiB()
{
    return StatusField("VmRSS");
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tessarin::bench
