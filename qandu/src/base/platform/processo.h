#ifndef PROCESSO_H
#define PROCESSO_H

#include <QByteArray>
#include <cstdint>

// Figures of the running process; -1 where the system does not give them.
struct FigurasProcesso {
    int64_t memoriaResidenteKb = -1;  // resident set (working set)
    int64_t memoriaPrivadaKb = -1;    // anonymous resident memory, else the data segment
    int64_t cpuUsuarioMs = -1;
    int64_t cpuSistemaMs = -1;
    uint32_t idThread = 0;            // calling thread
};

FigurasProcesso lerFigurasProcesso();

// Memory figures out of the text of /proc/<pid>/status; false when VmRSS is missing.
bool lerMemoriaStatus(const QByteArray& status, int64_t* residenteKb, int64_t* privadaKb);

#endif // PROCESSO_H
