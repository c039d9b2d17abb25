#include "admin/permissoes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QWidget>

namespace permissoes {

const QList<Direito>& visualizacao()
{
    static const QList<Direito> tabela{
        {0, "chkVisJanCadLogin", 1, 0},
        {1, "chkVisJanCadEvento", 1, 1},
        {2, "chkVisJanCadLayoutKx61", 1, 2},
        {3, "chkVisJanCadGrupoPontos", 2, 0},
        {4, "chkVisJanCadAcaoEmbarcada", 2, 1},
        {5, "chkVisJanEvento", 2, 2},
        {6, "chkVisJanCadPontoReferencia", 3, 0},
        {7, "chkVisJanCadArea", 3, 1},
        {8, "chkVisJanCadRota", 3, 2},
        {9, "chkVisJanCadLayoutMacro", 4, 0},
        {10, "chkVisJanCadLayoutAvl", 4, 1},
        {11, "chkVisJanCadGrupoComando", 4, 2},
        {12, "chkVisJanCadMacroKx71", 5, 0},
        {13, "chkVisJanCadLayoutMacroKx71", 5, 1},
        {14, "chkVisJanCadEmbarqueMotorista", 5, 2},
        {15, "chkVisJanCadAcaoEmbarcadaQb900", 6, 0},
        {16, "chkVisJanCadLayoutAcaoEmbarcadaQb900", 6, 1},
        {17, "chkVisJanCadAreaYmr", 6, 2},
        {18, "chkVisJanCadGrupoAreasYmr", 7, 0},
        {19, "chkVisJanCadConfigGrupoPontos", 7, 1},
        {20, "chkVisJanCadLayoutGrupoPontos", 7, 2},
        {21, "chkVisJanCadMotorista", 8, 0},
        {22, "chkVisJanCadConfigGrupoAreasYmr", 8, 1},
        {23, "chkVisJanCadLayoutGrupoAreasYmr", 8, 2},
        {24, "chkVisJanCadDirecionamentoVeiculo", 10, 2},
        {25, "chkVisJanCadSequenciaPontosRef", 9, 1},
        {26, "chkVisJanCadSequenciaMacroKx71", 9, 0},
        {27, "chkVisJanCadAddSequenciaMacroKx71", 10, 0},
        {28, "chkVisJanCadRemSequenciaMacroKx71", 10, 1},
        {29, "chkVisJanCadGrupoVeiculos", 9, 2},
        {30, "chkVisJanCadRotogramaFalado", 11, 0},
        {31, "chkVisJanCadAreasOnline", 11, 1},
        {32, "chkBlockLayoutKx71", 11, 2},
    };
    return tabela;
}

const QList<Direito>& comandos()
{
    static const QList<Direito> tabela{
        {0, "chkComBloqueio", 1, 0},
        {1, "chkComOperacao", 1, 1},
        {2, "chkComInserirNota", 1, 2},
        {3, "chkComCancelarComando", 2, 0},
        {4, "chkComAtuador", 2, 1},
        {5, "chkComTextoLivre", 2, 2},
        {6, "chkComTempoEnvioPosicoes", 3, 0},
        {7, "chkComRequisitarPosicao", 3, 1},
        {8, "chkComTempoParado", 3, 2},
        {9, "chkComVelocidadeMaxima", 6, 0},
        {10, "chkComAnaliseReferencia", 4, 1},
        {11, "chkComSetSensorInibicao", 5, 1},
        {13, "chkComSetTempoReportSatelital", 4, 2},
        {14, "chkComSetHorimetro", 5, 2},
        {15, "chkComModoSeguro", 5, 0},
        {16, "chkComSetOdometro", 6, 2},
        {17, "chkComVelocidadeMinima", 7, 0},
        {18, "chkComTempoAnaliseVelocidadeMaxima", 6, 1},
        {19, "chkComTempoAnaliseVelocidadeMinima", 7, 1},
        {20, "chkComDisparoAudio", 7, 2},
        {21, "chkComSetarSenhaCoacao", 8, 0},
        {22, "chkComResetAlarmeLimpandoPerfilSegunranca", 8, 1},
        {23, "chkComResetAlarmeMantendoPerfilSegunranca", 8, 2},
    };
    return tabela;
}

QCheckBox* caixaDe(const QWidget* raiz, const Direito& d)
{
    return raiz ? raiz->findChild<QCheckBox*>(QLatin1String(d.caixa)) : nullptr;
}

uint64_t mascaraDasCaixas(const QWidget* raiz, const QList<Direito>& tabela)
{
    uint64_t mascara = 0;
    for (const Direito& d : tabela) {
        const QCheckBox* c = caixaDe(raiz, d);
        if (c && c->isChecked())
            mascara |= uint64_t(1) << d.bit;
    }
    return mascara;
}

void marcarCaixas(QWidget* raiz, const QList<Direito>& tabela, uint64_t mascara)
{
    for (const Direito& d : tabela)
        if (QCheckBox* c = caixaDe(raiz, d))
            c->setChecked(tem(mascara, d.bit));
}

void marcarTodas(QWidget* raiz, const QList<Direito>& tabela, bool marcar)
{
    marcarCaixas(raiz, tabela, marcar ? ~uint64_t(0) : 0);
}

} // namespace permissoes
