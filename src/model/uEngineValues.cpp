/*
 * Builds the tables of engine values for spans and poles, each entry pairing a JSON key with the
 * member on the model object and the member on the result record. The arrays are function-local
 * statics, built once, and the returned spans view them in their listed order.
 */
#include "uEngineValues.h"

namespace corvadel {

std::span<const TSpanEngineValue> SpanEngineValues()
{
    using W = TBaseWire;
    using R = TBaseWireResult;
    static const TSpanEngineValue values[] = {
        { "tensionRelation", &W::TensionRelation, &R::TensionRelation },
        { "elevationDifference", &W::ElevationDifference, &R::ElevationDifference },
        { "endReaction", nullptr, &R::EndReaction },
        { "lowPointDistance", &W::LowPointDistance, &R::LowPointDistance },
        { "sag", nullptr, &R::SAG },
        { "planDirection", &W::PlanDirection, &R::PlanDirection, true },
        { "planLength", &W::PlanLength, &R::PlanLength, true },
        { nullptr, &W::Tension, nullptr },
        { nullptr, &W::LowPointMoment, nullptr },
        { nullptr, &W::EndElevation, nullptr },
        { nullptr, &W::LowestElevation, nullptr },
    };
    return values;
}

std::span<const TPoleEngineValue> PoleEngineValues()
{
    using P = TBasePole;
    using R = TBasePoleResult;
    static const TPoleEngineValue values[] = {
        { "stringingTension", &P::StringingTension, &R::StringingTension },
        { "baseMoment", &P::BaseMoment, &R::BaseMoment },
        { "attachmentElevation", &P::AttachmentElevation, &R::AttachmentElevation },
        { "attachmentHeight", &P::AttachmentHeight, &R::AttachmentHeight },
        { "planAngle", &P::PlanAngle, &R::PlanAngle, true },
        { "calculatedPlanAngle", &P::CalculatedPlanAngle, &R::CalculatedPlanAngle, true },
    };
    return values;
}

} // namespace corvadel
