// Drivers: the register actions, the membership dialog made per opening and the
// places of the driver windows.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QSettings>

#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "widgets/geometriajanela.h"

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
    for (const auto& [grupo, janela] : {std::pair<QString, QWidget*>{QStringLiteral("janCadMotorista"), cadMotorista},
                                        {QStringLiteral("janAssociarMotGrupos"), associarMotoristasGrupos}}) {
        settings.beginGroup(grupo);
        // Without a stored size the window keeps its own.
        restaurarGeometria(janela, settings, janela->size(), true);
        settings.endGroup();
    }
}

void frmMain::gravarJanelasMotoristas(QSettings& settings)
{
    gravarJanela(settings, QStringLiteral("janCadMotorista"), cadMotorista);
    gravarJanela(settings, QStringLiteral("janAssociarMotGrupos"), associarMotoristasGrupos);
}
