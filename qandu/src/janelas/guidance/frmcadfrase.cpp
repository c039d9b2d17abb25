#include "guidance/frmcadfrase.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/permissao.h"
#include "core/sdebug.h"
#include "geo/listacadastro.h"
#include "state/cliconf.h"

namespace {

const int VIS_CAD_ROTOGRAMA_FALADO = 30;

} // namespace

frmCadFrase::frmCadFrase(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Frases Personalizadas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/editar.png")));
    QPushButton* btnFechar = listacadastro::botao(this, "btnFechar", tr("&Fechar"), "fechar");
    const listacadastro::Widgets w = listacadastro::montar(this, tr("Lista de Frases:"), {btnFechar});
    edtFiltro = w.filtro;
    lstFrases = w.lista;
    rbAtivas = new QRadioButton(tr("Ativas"), this);
    rbAtivas->setObjectName(QStringLiteral("rbAtivas"));
    rbAtivas->setChecked(true);
    rbInativas = new QRadioButton(tr("Inativas"), this);
    rbInativas->setObjectName(QStringLiteral("rbInativas"));
    auto* situacoes = new QHBoxLayout;
    situacoes->addWidget(rbAtivas);
    situacoes->addWidget(rbInativas);
    situacoes->addStretch();
    static_cast<QBoxLayout*>(layout())->insertLayout(0, situacoes);
    resize(520, 380);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtFiltro, &QLineEdit::textChanged, this,
            [this](const QString& texto) { listacadastro::filtrar(lstFrases, texto); });
    // The other choice lists the other phrases.
    connect(rbAtivas, &QRadioButton::toggled, this, [this] { pedirFrases(); });
}

frmCadFrase::~frmCadFrase()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadFrase::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstFrases->clear();
}

bool frmCadFrase::mostra_janela()
{
    SDEBUG(1, " %s\n", " > mostra_janela()");
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_CAD_ROTOGRAMA_FALADO, permissoes::Recusa::Acesso))
        return false;
    rbAtivas->blockSignals(true);
    rbAtivas->setChecked(true);
    rbAtivas->blockSignals(false);
    edtFiltro->clear();
    pedirFrases();
    return true;
}

QString frmCadFrase::situacao() const
{
    return rbInativas->isChecked() ? QStringLiteral("I") : QStringLiteral("A");
}

void frmCadFrase::pedirFrases()
{
    emit conf->carregaFrases(this, situacao());
}

void frmCadFrase::getFraseOk(uint16_t nrTicket, QList<stFrase> frases)
{
    SDEBUG(1, " %s\n", " > getFraseOk()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    lstFrases->clear();
    for (const stFrase& f : frases) {
        auto* item = new QListWidgetItem(f.titulo + QStringLiteral(": ") + f.frase, lstFrases);
        item->setData(Qt::UserRole, f.id);
    }
    listacadastro::filtrar(lstFrases, edtFiltro->text());
}
