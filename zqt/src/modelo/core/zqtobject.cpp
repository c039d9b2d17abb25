#include "zqtobject.h"

ZqtObject::~ZqtObject() = default;
