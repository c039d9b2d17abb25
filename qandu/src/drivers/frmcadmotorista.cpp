#include "drivers/frmcadmotorista.h"

#include <QMessageBox>

#include "core/sdebug.h"

frmCadMotorista::frmCadMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadMotorista::~frmCadMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    senhaEscolhida.clear();
}

// The password goes to the box only, never to the debug log.
void frmCadMotorista::mostrarSenhaMotorista()
{
    SDEBUG(1, " %s\n", " > mostrarSenhaMotorista()");
    QMessageBox caixa(QMessageBox::Information, tr("Mostrar Senha do motorista"), senhaEscolhida, QMessageBox::Ok, this);
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

// answers
void frmCadMotorista::getListaMotoristasOk(QList<QStringList>, uint16_t) {}
void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t, uint16_t) {}
void frmCadMotorista::getDetalheMotoristaOk(uint16_t, QString, QString, QString, QString, QString, QString, QString,
                                            QString, QString, uint32_t, uint32_t, uint64_t, uint32_t, uint32_t, QPixmap,
                                            bool, uint32_t, QString) {}
