#include "onboardareas/frmcadgrupoareasymr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/perguntasimnao.h"

namespace {

const char* const TIPO_GRUPO = "grupoAreasYmr";
const char* const TIPO_MEMBRO = "areaYmr";

const DefCadGrupo DEF = {
    "frmCadGrupoAreasYMR",
    "dlgCadGrupoAreasYMR",
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "Cadastro de Grupo de áreas Ymr embarcadas"),
    ":/main/imagens/grupo_areas_ymr.png",
    18,
    permissoes::Recusa::Acesso,
    "lstwGrupoAreasYmr",
    "lstwAreaYmrFora",
    "lstwAreaYmrDentro",
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "Lista de grupos de áreas Ymr embarcadas:"),
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "Áreas Ymr fora do grupo:"),
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "Áreas Ymr dentro do grupo:"),
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "&Excluir"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "*novaAreaYmr"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Nome para grupo de áreas Ymr inválido!"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Insira ao menos uma área Ymr no grupo!"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Número máximo de áreas Ymr:"),
    " ",
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Remova algumas áreas Ymr."),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Tem certeza que deseja excluir o Grupo de áreas Ymr \"%1\"?"),
    TIPO_GRUPO,
    TIPO_MEMBRO,
};

// This window's texts looked up below through DEF's contexts, for lupdate.
[[maybe_unused]] const char* const TEXTOS[] = {
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "&Embarcar"),
    QT_TRANSLATE_NOOP("dlgCadGrupoAreasYMR", "&Desembarcar"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Selecione..."),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Veí\u00AD" "culo deve ser selecionado para a embarcação"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "É necessario selecionar um grupo de áreas Ymr!"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Tem certeza que deseja embarcar as áreas Ymr do grupo"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "no veículo"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Veí\u00AD" "culo deve ser selecionado para a desembarcação"),
    QT_TRANSLATE_NOOP("frmCadGrupoAreasYMR", "Tem certeza que deseja desembarcar as áreas Ymr do veículo"),
};

} // namespace

frmCadGrupoAreasYMR::frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf) : frmCadGrupoMembros(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowModality(Qt::WindowModal);
    resize(509, 498);
    cbmVeiculos = new QComboBox(this);
    cbmVeiculos->setObjectName(QStringLiteral("cbmVeiculos"));
    btnEmbarcar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/embarcar.png")),
                                  QCoreApplication::translate(DEF.contextoForm, "&Embarcar"), this);
    btnEmbarcar->setObjectName(QStringLiteral("btnEmbarcar"));
    btnDesembarcar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/desembarcar.png")),
                                     QCoreApplication::translate(DEF.contextoForm, "&Desembarcar"), this);
    btnDesembarcar->setObjectName(QStringLiteral("btnDesembarcar"));
    colunaBotoes->addWidget(cbmVeiculos);
    colunaBotoes->addWidget(btnEmbarcar);
    colunaBotoes->addWidget(btnDesembarcar);
    QMetaObject::connectSlotsByName(this);
}

frmCadGrupoAreasYMR::~frmCadGrupoAreasYMR()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    limpar();
}

void frmCadGrupoAreasYMR::limpar()
{
    limparListas();
}

void frmCadGrupoAreasYMR::show()
{
    if (!permitido())
        return;
    const bool admin = conf->isLoginAdministrador();
    cbmVeiculos->setVisible(!admin);
    btnEmbarcar->setVisible(!admin);
    btnDesembarcar->setVisible(!admin);
    limpar();
    emit getAreasYmr(this);
    emit getGrupoAreasYmr(this);
    cbmVeiculos->clear();
    cbmVeiculos->addItem(tt("Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        const int m = v.getEquipModelo();
        if (m == 1 || m == 8 || m == 13 || m == 22)
            cbmVeiculos->addItem(v.getPlaca(), QVariant::fromValue(uint(v.getVeioid())));
    }
    QWidget::show();
}

QList<frmCadGrupoMembros::Candidato> frmCadGrupoAreasYMR::candidatos()
{
    QList<Candidato> lista;
    for (const dadosAreaYmr& a : conf->getAreasYmr())
        lista.append({a.getAreymroid(), a.getAreymrnome(), a.getAreymrdescricao()});
    return lista;
}

void frmCadGrupoAreasYMR::pedirMembros(uint32_t id)
{
    emit getAreasYmrGrupo(this, id);
}

void frmCadGrupoAreasYMR::pedirExclusao(uint32_t id)
{
    emit excluirGrupoAreasYmr(this, id);
}

void frmCadGrupoAreasYMR::enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros)
{
    emit inserirGrupoAreasYmr(this, id, nome, membros);
}

void frmCadGrupoAreasYMR::getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids,
                                             QStringList gprareymrnomes)
{
    if (!meuPedido(nrTicket))
        return;
    QWidget::show();
    substituirGrupos(gprareymroids, gprareymrnomes);
}

void frmCadGrupoAreasYMR::getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList,
                                             QStringList)
{
    if (!membrosDoAtual(nrTicket))
        return;
    aplicarMembros(areymroids);
}

void frmCadGrupoAreasYMR::inserirGrupoAreasYmrOk(uint16_t nrTicket, uint32_t gprareymroid)
{
    if (!meuPedido(nrTicket))
        return;
    // The edit of the saved group ends; another one opened meanwhile stays.
    if (salvamentoAceito(nrTicket, gprareymroid))
        limpar();
    emit getGrupoAreasYmr(this);
}

void frmCadGrupoAreasYMR::on_btnEmbarcar_clicked()
{
    if (cbmVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tt("Veí\u00AD" "culo deve ser selecionado para a embarcação"),
                                 QMessageBox::Ok);
        return;
    }
    const QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual) {
        QMessageBox::information(this, windowTitle(), tt("É necessario selecionar um grupo de áreas Ymr!"),
                                 QMessageBox::Ok);
        return;
    }
    // Taken before the question: answers may rebuild the list while it is open.
    const uint32_t veioid = cbmVeiculos->currentData().toUInt();
    const uint32_t grupo = idDe(atual);
    const QString texto = tt("Tem certeza que deseja embarcar as áreas Ymr do grupo") + QStringLiteral(" \"")
                          + atual->text() + QStringLiteral("\" ") + tt("no veículo") + QLatin1Char(' ')
                          + cbmVeiculos->currentText() + QLatin1Char('?');
    if (perguntarSimNao(this, windowTitle(), texto, tt("&Sim"), tt("&Não")))
        emit embarcarGrupoAreasYmr(this, veioid, grupo);
}

void frmCadGrupoAreasYMR::on_btnDesembarcar_clicked()
{
    if (cbmVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(),
                                 tt("Veí\u00AD" "culo deve ser selecionado para a desembarcação"), QMessageBox::Ok);
        return;
    }
    const QString texto = tt("Tem certeza que deseja desembarcar as áreas Ymr do veículo") + QLatin1Char(' ')
                          + cbmVeiculos->currentText() + QLatin1Char('?');
    const uint32_t veioid = cbmVeiculos->currentData().toUInt();
    if (perguntarSimNao(this, windowTitle(), texto, tt("&Sim"), tt("&Não")))
        emit desembarcarGrupoAreasYmr(this, veioid);
}
