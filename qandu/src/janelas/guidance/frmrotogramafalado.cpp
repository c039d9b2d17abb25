#include "guidance/frmrotogramafalado.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/permissao.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "geo/listacadastro.h"
#include "guidance/frmmsgpopup.h"
#include "widgets/frmselecionarveiculos.h"

namespace {

const int VIS_CAD_ROTOGRAMA_FALADO = 30;
// Layouts of the customer.
const uint16_t PEDIDO_LAYOUTS = 394;

} // namespace

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Rotograma Falado"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/232.png")));
    QPushButton* btnFechar = listacadastro::botao(this, "btnFechar", tr("&Fechar"), "fechar");
    const listacadastro::Widgets w = listacadastro::montar(this, tr("Lista de Layouts:"), {btnFechar});
    edtFiltro = w.filtro;
    lstLayouts = w.lista;
    resize(520, 380);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtFiltro, &QLineEdit::textChanged, this,
            [this](const QString& texto) { listacadastro::filtrar(lstLayouts, texto); });
}

frmRotogramaFalado::~frmRotogramaFalado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRotogramaFalado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstLayouts->clear();
}

void frmRotogramaFalado::exibir()
{
    SDEBUG(1, " %s\n", " > exibir()");
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_CAD_ROTOGRAMA_FALADO, permissoes::Recusa::Acesso))
        return;
    show();
    emit getInfoSemParametro(this, PEDIDO_LAYOUTS);
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
    emit getInfoSemParametro(this, PEDIDO_LAYOUTS);
}

// answers
void frmRotogramaFalado::iuLayoutRotogramaOk(uint32_t, QString) {}
void frmRotogramaFalado::getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>&) {}
void frmRotogramaFalado::getAreasYmrOk(uint16_t) {}
void frmRotogramaFalado::getPontosReferenciaOk(uint16_t) {}
void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta>&) {}
void frmRotogramaFalado::getAreasOk(uint16_t) {}
void frmRotogramaFalado::getAreaCircularOk(uint16_t) {}
void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString) {}
void frmRotogramaFalado::ackGetRotogramas(MapIntStr& layouts)
{
    lstLayouts->clear();
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        auto* item = new QListWidgetItem(it.value(), lstLayouts);
        item->setData(Qt::UserRole, it.key());
    }
    listacadastro::filtrar(lstLayouts, edtFiltro->text());
}
void frmRotogramaFalado::ackGetMensagensRotogramas(MapIntStr&, MapIntStr&) {}
void frmRotogramaFalado::ackGetGruposRotograma(GruposRotograma& g)
{
    grupos = g;
}

QList<grupoRotograma> frmRotogramaFalado::gruposDoLayout() const
{
    QList<grupoRotograma> r;
    for (const grupoRotograma& g : grupos)
        if (g.idLayout == layoutAtual)
            r << g;
    return r;
}

void frmRotogramaFalado::comandoAceito(uint16_t nrComando, uint16_t)
{
    if (nrComando != 382 && nrComando != 383)
        return;
    gruposNaoEmbarcados.clear();
    veiculosSemEquipamento.clear();
    const QList<grupoRotograma> doLayout = gruposDoLayout();
    for (const grupoRotograma& g : doLayout)
        if ((g.regra & 0xFF) != 0)
            gruposNaoEmbarcados << g.nome;
    if (!gruposNaoEmbarcados.isEmpty() && selecionarVeiculos && conf)
        for (uint32_t veioid : selecionarVeiculos->getVeiculosSelecionados()) {
            const dadosVeiculo v = conf->getVeiculo(veioid);
            if (v.getVeiEquipModelo() != 22)
                veiculosSemEquipamento << v.getPlaca();
        }
    // The boxes run once the answer's receive pass has ended.
    if (nrComando == 382 && !gruposNaoEmbarcados.isEmpty() && !veiculosSemEquipamento.isEmpty()) {
        const int grupos = doLayout.size();
        const QStringList naoEmbarcados = gruposNaoEmbarcados;
        const QStringList semEquipamento = veiculosSemEquipamento;
        filaCaixas::depois(this, [this, grupos, naoEmbarcados, semEquipamento] {
            frmMsgPopup aviso(this, grupos, naoEmbarcados, semEquipamento);
            aviso.exec();
        });
        return;
    }
    const QString titulo = tr("Comando Enviado");
    const QString texto = nrComando == 382 ? tr("Comando para Embarque de Layout de Rotograma Falado enviado!")
                                           : tr("Comando para Desembarque de Layout de Rotograma Falado enviado!");
    filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::information(this, titulo, texto); });
}
void frmRotogramaFalado::iuGrupoOk(grupoRotograma&) {}
