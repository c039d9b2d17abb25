#ifndef RESOURCES_H
#define RESOURCES_H

// Registers the resources compiled into the program; call before the application object.
void registerResources();

#endif
