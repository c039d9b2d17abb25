#include "guidance/frmrotogramafalado.h"

#include "core/sdebug.h"

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRotogramaFalado::~frmRotogramaFalado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRotogramaFalado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
}

// answers
void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t, QString) {}
void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>&) {}
void frmRotogramaFalado::getAreasYmrOk(uint16_t) {}
void frmRotogramaFalado::getPontosReferenciaOk(uint16_t) {}
void frmRotogramaFalado::comandoAceito(uint16_t, uint16_t) {}
void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta>&) {}
void frmRotogramaFalado::getAreasOk(uint16_t) {}
void frmRotogramaFalado::getAreaCircularOk(uint16_t) {}
void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString) {}
void frmRotogramaFalado::ackGetRotogramas(MapIntStr&) {}
void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr&, MapIntStr&) {}
void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma&) {}
void frmRotogramaFalado::iuGrupoOk(grupoRotograma&) {}
