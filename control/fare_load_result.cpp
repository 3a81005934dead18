/*
 * Maps each load status to a string literal, which stays valid for the whole run.
 */
#include "control/fare_load_result.h"

const char* fareLoadStatusName(FareLoadResult::Status status) {
    switch (status) {
        case FareLoadResult::Loaded:
            return "Loaded";
        case FareLoadResult::NotFound:
            return "NotFound";
        case FareLoadResult::NoData:
            return "NoData";
        case FareLoadResult::SectionTooLarge:
            return "SectionTooLarge";
        case FareLoadResult::NotFareData:
            return "NotFareData";
        case FareLoadResult::Failed:
            return "Failed";
    }
    // Reached only when the value is none of the enumerators.
    return "Failed";
}
