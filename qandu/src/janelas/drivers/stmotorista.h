#ifndef STMOTORISTA_H
#define STMOTORISTA_H

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <cstdint>

// One driver as the driver list and the driver form exchange it; the first nineteen
// fields are those of the detail answer, the twentieth is written by the form's save.
struct stMotorista
{
    uint32_t motooid = 0;
    QString motonome;
    uint8_t mototp_mot = 0;          // 'A', 'T', 'F'; 0 none
    QString motodt_contratacao;      // "yyyy-MM-dd"
    uint8_t mototp_chave = 0;        // 'R', 'F', 'C'; 0 none
    QString motochave;
    QString mototp_cnh;
    QString motodt_cnhvenc;          // "yyyy-MM-dd"
    QString motofone;
    QString motocel;
    uint32_t motofilioid = 0;
    uint32_t motomogroid = 0;
    uint64_t motochaveirooid = 0;
    uint32_t motologin = 0;
    uint32_t motosenha = 0;
    QPixmap pixImg;
    bool motoGenerico = false;
    uint32_t motopaisid = 0;         // 1 Brasil, 2 Argentina; 0 read as 1
    QString data_invalidacao;        // empty: active
    uint32_t invalidacao = 0;        // 0 nothing, 1 inactivate, 2 reactivate
    // Stored photo bytes that are no picture (pixImg then null): sent back unchanged
    // unless a new photo is chosen.
    QByteArray fotoIlegivel;
};

#endif
