#ifndef DESCRIPTIONLIMIT_H
#define DESCRIPTIONLIMIT_H

#include <QString>

// A group description holds at most 280 characters, line breaks included.
constexpr int descriptionLimit = 280;

inline bool fitsDescriptionLimit(const QString& text)
{
    return text.size() <= descriptionLimit;
}

#endif
