#pragma once

#include <array>
#include <cstdint>

#include <QStringList>

// A ticket plug-in's self-description, 14 signed 32-bit values in this order. For the five
// printing flags only 1 means supported.
struct PlginInfo {
    int32_t Reserved = 0;  // not used by the system
    int32_t PrevWidth = 0;   // preview area, pixels
    int32_t PrevHeight = 0;
    int32_t CanPrintDate = 0;
    int32_t CanPrintTime = 0;
    int32_t CanPrintRoute = 0;
    int32_t CanPrintChimei = 0;
    int32_t CanPrintBarcode = 0;
    int32_t BarcodeCount = 0;      // the next five are shown only with barcodes
    int32_t RouteMax = 0;          // routes 1 to RouteMax can be set
    int32_t BarcodeRouteMode = 0;  // 1 sequential numbering, else route number and direction
    int32_t StopRangeFrom = 0;
    int32_t StopRangeTo = 0;
    int32_t CorpCount = 0;  // above 0: company names can be switched

    bool operator==(const PlginInfo&) const = default;

    std::array<int32_t, 14> values() const {
        return {Reserved,       PrevWidth,   PrevHeight,       CanPrintDate,  CanPrintTime,
                CanPrintRoute,  CanPrintChimei, CanPrintBarcode, BarcodeCount, RouteMax,
                BarcodeRouteMode, StopRangeFrom, StopRangeTo,    CorpCount};
    }
};

// The property lines the options dialog lists for a plug-in: six, or ten with barcodes.
QStringList plginPropertyLines(const PlginInfo& info);
