#include "beam/engine/connection.h"

#include "common/number.h"
#include "common/range.h"

#include <cmath>

namespace vardel::beam {

float plateShearStrength(Grade grade, double t) {
    if (grade == Grade::Q345) return t <= 16 ? 185.0f : t <= 25 ? 175.0f : 170.0f;
    return t <= 20 ? 125.0f : t <= 40 ? 115.0f : 110.0f;
}

std::optional<int> boltCount(std::string_view text) {
    const std::optional<double> v = num::strict(text);
    if (!v || *v < -32767 || *v > 32767) return std::nullopt;
    return static_cast<int>(std::nearbyint(*v));  // the default rounding: halves to even
}

double plateThickness(std::string_view text) {
    return num::leading(text);
}

float plateWidth(std::string_view text) {
    return num::single(num::leading(text));
}

std::string defaultPlateWidthText(std::string_view depthText) {
    const double width = num::leading(depthText) - 60;
    return std::isfinite(width) ? num::signedText(width) : std::string();
}

std::vector<num::Bound> connectionBounds(const ConnectionInput& in) {
    return {
        num::Bound{"螺栓数", "n", static_cast<double>(in.n), 1, num::Bound::Side::Closed},
        num::positive("连接板厚度", "t", in.t),
        num::positive("连接板宽度", "L", in.L),
    };
}

ConnectionResult checkConnection(const ConnectionInput& in) {
    ConnectionResult r;
    // A width typed beyond the single range is held as an infinity: it is
    // too large rather than outside its range.
    if (std::isinf(in.L) && in.L > 0) {
        r.refusal = num::kTooLargeText;
        return r;
    }
    r.refusal = num::outsideRange(connectionBounds(in));
    if (!r.refusal.empty()) return r;

    // One friction plane per bolt, 0.9 for the hole type.
    r.Nbv = num::cut(0.9 * in.mu * in.P, 1);
    r.capacity = in.n * r.Nbv;
    // The support shear of a beam under uplift is negative: its size is
    // carried by the bolts and the plate all the same.
    const float shear = std::fabs(in.V);
    r.boltsOk = num::atMost(shear, r.capacity);
    r.boltText = r.boltsOk ? "螺栓抗剪满足要求！" : "螺栓抗剪不满足要求！";

    r.netWidth = in.L - static_cast<float>(in.n) * in.d0;
    const float force = 1000.0f * in.V;  // N
    if (r.netWidth > 0) {
        r.tau = force / (r.netWidth * in.t);
        r.plateOk = num::atMost(std::fabs(r.tau), in.fv);
        r.plateText = r.plateOk ? "连接板抗剪满足要求！" : "连接板抗剪不满足要求！";
    } else {
        // The bolt holes take the whole width: no net section is left to carry
        // the shear, so no stress can be stated and the plate cannot pass.
        r.plateOk = false;
        r.plateText = "连接板净宽（L－n×d0）不大于零，连接板抗剪不满足要求！";
    }

    if (num::overflowed({in.V, force, in.t, in.L, r.Nbv, r.capacity, r.netWidth, r.tau})) {
        r.boltsOk = r.plateOk = false;
        r.refusal = num::outOfRangeText({in.V, in.t, in.L});
        return r;
    }
    r.message = r.passed() ? "螺栓、连接板抗剪均满足要求！" : r.boltText + "\r" + r.plateText;
    return r;
}

}  // namespace vardel::beam
