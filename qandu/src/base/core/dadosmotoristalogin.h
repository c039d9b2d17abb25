#ifndef DADOSMOTORISTALOGIN_H
#define DADOSMOTORISTALOGIN_H

#include <QString>
#include <cstdint>

// A cached driver with a keypad login: what the monitor needs to name the driver of a
// position.
struct dadosMotoristaLogin
{
    QString nome;
    bool generico = false;
    uint32_t login = 0;
    uint32_t cliente = 0;
};

#endif
