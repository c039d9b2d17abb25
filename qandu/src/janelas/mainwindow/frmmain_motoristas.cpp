// Drivers: the register actions, the membership dialog made per opening and the
// places of the driver windows.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QSettings>

#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"

void frmMain::ligarAcoesMotoristas()
{
    connect(acoesRegistro.value(QStringLiteral("&Motorista")), &QAction::triggered, cadMotorista,
            &frmCadMotorista::show);
    connect(acoesRegistro.value(QStringLiteral("&Grupo de Motoristas")), &QAction::triggered, cadGrpMotorista,
            &frmCadGrpMotorista::show);
    connect(acaoVinculoMotoristasGrupo, &QAction::triggered, this, &frmMain::abrirJanelaAssociarMotoristas);
    connect(acoesRegistro.value(QStringLiteral("&Embarque de Motoristas")), &QAction::triggered,
            embarqueMultiplosMotoristas, &frmEmbarqueMultiplosMotoristas::show);
}

void frmMain::abrirJanelaAssociarMotoristas()
{
    auto* janela = new frmassociarmotoristasgrupos(this, conf);
    ligarPedidosAssociarMotoristas(janela);
    ligarRespostasAssociarMotoristas(janela);
    janela->exec();
    delete janela;
}

namespace {

void gravarJanela(QSettings& settings, const QString& grupo, const QWidget* janela)
{
    settings.beginGroup(grupo);
    settings.setValue(QStringLiteral("size"), janela->size());
    settings.setValue(QStringLiteral("pos"), janela->pos());
    settings.endGroup();
}

} // namespace

void frmMain::lerJanelasMotoristas(QSettings& settings)
{
    const auto lerJanela = [this, &settings](const QString& grupo, QWidget* janela) {
        settings.beginGroup(grupo);
        const bool comTamanho = settings.contains(QStringLiteral("size"));
        const QSize tamanho = comTamanho ? settings.value(QStringLiteral("size")).toSize() : QSize(0, 0);
        if (settings.contains(QStringLiteral("pos"))) {
            const QPoint posicao = settings.value(QStringLiteral("pos")).toPoint();
            const QRect g = geometriaNaTela(tamanho, &posicao);
            if (comTamanho)
                janela->resize(g.size());
            janela->move(g.topLeft());
        } else if (comTamanho) {
            janela->resize(geometriaNaTela(tamanho).size());
        }
        settings.endGroup();
    };
    lerJanela(QStringLiteral("janCadMotorista"), cadMotorista);
    lerJanela(QStringLiteral("janAssociarMotGrupos"), associarMotoristasGrupos);
}

void frmMain::gravarJanelasMotoristas(QSettings& settings)
{
    gravarJanela(settings, QStringLiteral("janCadMotorista"), cadMotorista);
    gravarJanela(settings, QStringLiteral("janAssociarMotGrupos"), associarMotoristasGrupos);
}
