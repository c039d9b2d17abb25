#include "onboardareas/frmrelatorioacaoembarcadaymr.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "core/statusembarque.h"

namespace {

// The report's HTML comes from the service: it is shown, but nothing it names (images,
// style sheets, local files) is ever loaded.
class DocumentoSemRecursos : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// Texts of the embark status line, looked up in this window's context.
[[maybe_unused]] const char* const TEXTOS_STATUS_EMBARQUE[] = {
    QT_TRANSLATE_NOOP("frmRelatorioAcaoEmbarcadaYmr", "Pendente desde %1"),
    QT_TRANSLATE_NOOP("frmRelatorioAcaoEmbarcadaYmr", "Executado em %1"),
    QT_TRANSLATE_NOOP("frmRelatorioAcaoEmbarcadaYmr",
                      "Falha no embarque/desembarque. Por favor, realize a operação novamente."),
    QT_TRANSLATE_NOOP("frmRelatorioAcaoEmbarcadaYmr", "Não há dados disponíveis sobre o status do último embarque"),
};

} // namespace

frmRelatorioAcaoEmbarcadaYmr::frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(8, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowTitle(tr("Relatório de Ações Embarcadas - Ymr"));
    lblStatusEmbarqueAcoesYmr->setTextFormat(Qt::RichText);
    connect(btnFechar, &QPushButton::clicked, this, &frmRelatorioAcaoEmbarcadaYmr::close);
}

frmRelatorioAcaoEmbarcadaYmr::~frmRelatorioAcaoEmbarcadaYmr()
{
    SDEBUG(8, " %s\n", "> Destruindo objeto");
}

void frmRelatorioAcaoEmbarcadaYmr::limpar()
{
    SDEBUG(8, " %s\n", " > limpar()");
    veioid = 0;
    lstwAcoesEmbarcadas->clear();
}

bool frmRelatorioAcaoEmbarcadaYmr::close()
{
    limpar();
    return QDialog::close();
}

void frmRelatorioAcaoEmbarcadaYmr::setAcoesEmbarcadas(const QList<QStringList>& linhas)
{
    SDEBUG(8, " %s\n", " > setAcoesEmbarcadas()");
    lstwAcoesEmbarcadas->clear();
    for (const QStringList& linha : linhas) {
        auto* item = new QListWidgetItem(linha.value(2), lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, linha.value(1));
    }
}

void frmRelatorioAcaoEmbarcadaYmr::setStatusEmbarque(char status, const QString& data)
{
    // The date is the service's text: it enters the rich-text line escaped.
    lblStatusEmbarqueAcoesYmr->setText(
        textoStatusEmbarque("frmRelatorioAcaoEmbarcadaYmr", status, data.toHtmlEscaped()));
}

void frmRelatorioAcaoEmbarcadaYmr::on_btnOk_clicked()
{
    SDEBUG(8, " %s\n", " > on_btnOk_clicked()");
    QListWidgetItem* item = lstwAcoesEmbarcadas->currentItem();
    if (!item) {
        QMessageBox::information(nullptr, tr("Relatório de ação embarcada Ymr"),
                                 tr("é necessário selecionar uma ação embarcada."), QMessageBox::Ok);
        return;
    }
    emit getAcaoEmbarcadaAtualQb900(this, veioid, item->data(Qt::UserRole).toString().toUInt());
}

// answers
void frmRelatorioAcaoEmbarcadaYmr::getAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QString html)
{
    SDEBUG(8, " %s\n", " > getAcaoEmbarcadaAtualQb900Ok()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(8, " %s\n", "continuando");
    // Shown once the answer's receive pass has ended.
    const QString titulo = tr("Relatório de ação embarcada Ymr");
    const QString textoFechar = tr("&Fechar");
    filaCaixas::janelaDepois(this, [this, html, titulo, textoFechar] {
        QDialog janela(this);
        janela.setObjectName(QStringLiteral("janRelatorioAcaoEmbarcadaYmr"));
        janela.setWindowTitle(titulo);
        janela.setWindowFlags(janela.windowFlags() | Qt::WindowMinMaxButtonsHint);
        janela.resize(conf->getTamJanRelUltimosComandos());
        auto* vbox = new QVBoxLayout(&janela);
        auto* texto = new QTextEdit(&janela);
        texto->setDocument(new DocumentoSemRecursos(texto));
        texto->setReadOnly(true);
        texto->setHtml(html);
        vbox->addWidget(texto);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), textoFechar, &janela);
        botoes->addWidget(fechar);
        vbox->addLayout(botoes);
        connect(fechar, &QPushButton::clicked, &janela, &QDialog::close);
        janela.exec();
        conf->setTamJanRelUltimosComandos(janela.size());
    });
}
