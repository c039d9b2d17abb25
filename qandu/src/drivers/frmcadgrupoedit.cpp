#include "drivers/frmcadgrupoedit.h"

#include "core/sdebug.h"

frmCadGrupoEdit::frmCadGrupoEdit(QWidget* parent, cliConf* conf, uint32_t /*mogroid*/, const QString& /*nome*/, const QString& /*filial*/)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoEdit::~frmCadGrupoEdit()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoEdit::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
