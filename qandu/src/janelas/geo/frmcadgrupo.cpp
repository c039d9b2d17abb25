#include "geo/frmcadgrupo.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/frmselecionarveiculos.h"

namespace {

const char* const TIPO_GRUPO = "grupoPontos";
const char* const TIPO_MEMBRO = "pontoReferencia";

const DefCadGrupo DEF = {
    "frmCadGrupo",
    "frmCadGrupo",
    QT_TRANSLATE_NOOP("frmCadGrupo", "Cadastro de grupo de pontos embarcados"),
    ":/main/imagens/cadastro_grupo_pontos_embarcados.png",
    3,
    permissoes::Recusa::Padrao,
    "lstwGrupos",
    "lstwPontosFora",
    "lstwPontosDentro",
    QT_TRANSLATE_NOOP("frmCadGrupo", "Lista de Grupos de pontos embarcados:"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Pontos fora do grupo:"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Pontos no grupo:"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "*novo"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Nome inválido!"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Insira ao menos um ponto no grupo!"),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Número máximo de pontos de referência: "),
    "",
    QT_TRANSLATE_NOOP("frmCadGrupo", "Remova alguns pontos."),
    QT_TRANSLATE_NOOP("frmCadGrupo", "Tem certeza que deseja excluir o Grupo de pontos \"%1\"?"),
    TIPO_GRUPO,
    TIPO_MEMBRO,
};

} // namespace

frmCadGrupo::frmCadGrupo(QWidget* parent, cliConf* conf) : frmCadGrupoMembros(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    auto* separador = new QFrame(this);
    separador->setFrameShape(QFrame::HLine);
    principal->insertWidget(1, separador);
    btnEnviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/enviar_dados.png")),
                                tr("Enviar grupo de pontos"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    colunaBotoes->addWidget(btnEnviar);
    chkAlvo = new QCheckBox(tr("&Alvo"), this);
    chkAlvo->setObjectName(QStringLiteral("chkAlvo"));
    linhaNome->addWidget(chkAlvo);
    seletor = new frmSelecionarVeiculos(this, conf, tr("grupo de pontos"), 0, 0);
    // The embark question names the group current when it is asked, and that group is sent.
    seletor->setRegistro([this](uint32_t* id, QString* nome) {
        const QListWidgetItem* atual = lstGrupos->currentItem();
        if (!atual) {
            QMessageBox::information(this, tr("Alerta"), tr("Deve ser selecionado um grupo de pontos!"),
                                     QMessageBox::Ok);
            return false;
        }
        *id = idDe(atual);
        *nome = atual->text();
        return true;
    });
    connect(seletor, &frmSelecionarVeiculos::embarcar, this, &frmCadGrupo::embarcar);
    connect(seletor, &frmSelecionarVeiculos::desembarcar, this, &frmCadGrupo::desembarcar);
    connect(btnEnviar, &QPushButton::clicked, this, &frmCadGrupo::selecionarVeiculos);
}

frmCadGrupo::~frmCadGrupo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupo::limpar()
{
    limparListas();
    chkAlvo->setChecked(false);
}

void frmCadGrupo::show()
{
    if (!permitido())
        return;
    btnEnviar->setVisible(!conf->isLoginAdministrador());
    limpar();
    emit getPontosReferencia(this);
    emit getGrupo(this);
    QWidget::show();
}

QList<frmCadGrupoMembros::Candidato> frmCadGrupo::candidatos()
{
    QList<Candidato> lista;
    for (const dadosPontoReferencia& p : conf->getPontosReferencia(true, false))
        lista.append({p.getPoreoid(), p.getPorenome(), p.getPoredescricao()});
    return lista;
}

void frmCadGrupo::grupoMostrado(QListWidgetItem* item)
{
    SDEBUG(1, " %s\n", "grupoSelecionado()");
    chkAlvo->setChecked(item->data(Qt::StatusTipRole).toInt() != 0);
}

void frmCadGrupo::pedirMembros(uint32_t id)
{
    emit getPontosGrupo(this, id);
}

void frmCadGrupo::pedirExclusao(uint32_t id)
{
    emit excluirGrupo(this, id);
}

void frmCadGrupo::enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros)
{
    emit manipularGrupoPontoAlvo(this, id, nome, membros, chkAlvo->isChecked() ? 1 : 0);
}

void frmCadGrupo::getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes,
                             QList<uint8_t> grpoalvos)
{
    SDEBUG(1, " %s\n", "getGrupoOk()");
    if (!meuPedido(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    QWidget::show();
    const QList<QListWidgetItem*> itens = substituirGrupos(grpooids, grponomes);
    for (int i = 0; i < itens.size(); ++i)
        itens.at(i)->setData(Qt::StatusTipRole, int(grpoalvos.value(i)));
}

void frmCadGrupo::getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList, QStringList,
                                   QStringList)
{
    SDEBUG(1, " %s\n", "getPontosGrupoOk()");
    if (!membrosDoAtual(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    aplicarMembros(poreoids);
}

void frmCadGrupo::inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid)
{
    SDEBUG(1, " %s\n", "inserirGrupoOk()");
    if (!meuPedido(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    // The edit of the saved group ends; another one opened meanwhile stays.
    if (salvamentoAceito(nrTicket, grpooid))
        limpar();
    emit getGrupo(this);
}

void frmCadGrupo::selecionarVeiculos()
{
    if (!lstGrupos->currentItem()) {
        QMessageBox::information(nullptr, tr("Alerta"), tr("Deve ser selecionado um grupo de pontos!"),
                                 QMessageBox::Ok);
        return;
    }
    seletor->show();
}

void frmCadGrupo::embarcar()
{
    SDEBUG(1, " %s\n", "embarcar()");
    // The group the picker's question named, whatever the list holds now.
    emit embarcarGrupoPontosMulti(this, seletor->getRegistroConfirmado(), seletor->getVeiculosSelecionados());
}

void frmCadGrupo::desembarcar()
{
    SDEBUG(1, " %s\n", "desembarcar()");
    emit desembarcarGrupoPontosMulti(this, seletor->getVeiculosSelecionados());
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem)
{
    if (!meuPedido(nrTicket))
        return;
    informarDepois(mensagem);
}

void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem)
{
    if (!meuPedido(nrTicket))
        return;
    informarDepois(mensagem);
}

// After the answer's receive pass, so the connection keeps reading while it is open.
void frmCadGrupo::informarDepois(const QString& mensagem)
{
    filaCaixas::depois(this, [this, mensagem] {
        QMessageBox::information(this, windowTitle(), mensagem, QMessageBox::Ok);
    });
}
