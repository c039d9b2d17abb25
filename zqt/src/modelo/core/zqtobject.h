#ifndef ZQTOBJECT_H
#define ZQTOBJECT_H

#include <QString>

// Common base of the editor's own classes.
class ZqtObject
{
public:
    virtual ~ZqtObject();
    // Run-time class name of the object, as the debug log shows it.
    virtual QString className() const = 0;
};

#endif
