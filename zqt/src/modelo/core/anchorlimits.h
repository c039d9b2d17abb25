#ifndef ANCHORLIMITS_H
#define ANCHORLIMITS_H

#include <QString>

// Anchor-analysis limits from the group "ancora" of the option file "zqt.ini".
class AnchorLimits
{
public:
    // The process-wide limits, read from "zqt.ini" in the working directory on first use.
    static const AnchorLimits& instance();
    // Limits read from the given ini file; an absent file or key gives 0.
    static AnchorLimits fromFile(const QString& path);

    int anchorViolationId() const { return anchorId; }
    int defaultRadius() const { return radiusDefault; }
    int minRadius() const { return radiusMin; }
    int maxRadius() const { return radiusMax; }

    // Whether a violation id stands for anchor analysis; id 0 is an unused slot and never does.
    bool isAnchorViolation(int violationId) const { return violationId != 0 && violationId == anchorId; }

private:
    int anchorId = 0;
    int radiusDefault = 0;
    int radiusMin = 0;
    int radiusMax = 0;
};

#endif
