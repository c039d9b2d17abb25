#include "drivingtime/frmrelatoriostdgerados.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/avisoabertura.h"
#include "ui_frmRelatoriosTDgerados.h"

namespace {

enum { COL_ORDEM, COL_DATA, COL_STATUS, COL_CLIENTE, COL_GRUPO, COL_PERIODO, COL_NOME, N_COLUNAS };
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

QTableWidgetItem* item(const QString& texto, bool dica = true)
{
    auto* i = new QTableWidgetItem(texto);
    if (dica)
        i->setToolTip(texto);
    return i;
}

} // namespace

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), ui(new Ui::frmRelatoriosTDgerados)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->twRelatorios->hideColumn(COL_ORDEM);
    for (int coluna = 0; coluna < N_COLUNAS; ++coluna) {
        const QTableWidgetItem* cabecalho = ui->twRelatorios->horizontalHeaderItem(coluna);
        cabecalhos << (cabecalho ? cabecalho->text() : QString());
    }
}

frmRelatoriosTDgerados::~frmRelatoriosTDgerados()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

bool frmRelatoriosTDgerados::linkAceito(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

void frmRelatoriosTDgerados::show()
{
    emit getGrupoMotoristas(this);
    emit getRelatoriosTDgerados(this);
    QDialog::show();
}

void frmRelatoriosTDgerados::getRelatoriosTDgeradosOK(uint16_t ticket, QList<stRelatoriosGerados>* lista)
{
    Q_UNUSED(ticket);
    carregarTabela(lista ? *lista : QList<stRelatoriosGerados>());
}

void frmRelatoriosTDgerados::carregarTabela(const QList<stRelatoriosGerados>& lista)
{
    QTableWidget* t = ui->twRelatorios;
    const bool gerenciadora = conf->isLoginGerenciadora();
    t->clear();
    // Rows go too, and with them the link labels of the previous answer.
    t->setRowCount(0);
    for (int coluna = 0; coluna < N_COLUNAS; ++coluna)
        t->setHorizontalHeaderItem(coluna, new QTableWidgetItem(cabecalhos.value(coluna)));
    t->setRowCount(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const stRelatoriosGerados& r = lista.at(i);
        t->setItem(i, COL_DATA, item(r.dataProcessamento.toString(FORMATO_DATA)));
        t->setItem(i, COL_ORDEM, item(r.dataProcessamento.toString(QStringLiteral("yyyyMMdd"))));
        t->setItem(i, COL_STATUS, item(r.textoStatus()));
        t->setItem(i, COL_GRUPO, item(r.grupoMotoristas != 0 ? conf->getNomeGrupoMotorista(int(r.grupoMotoristas), 1)
                                                             : tr("Todos os Motoristas")));
        t->setItem(i, COL_PERIODO, item(r.dataInicio.toString(FORMATO_DATA) + QLatin1Char(' ') + tr("até")
                                        + QLatin1Char(' ') + r.dataFim.toString(FORMATO_DATA)));
        // The address goes into the page escaped, and only a web address becomes a link.
        const QUrl url(r.link, QUrl::StrictMode);
        if (r.letraStatus() == 'G' && linkAceito(url)) {
            const QString html =
                QStringLiteral("<html><head><meta id_relatorio=\"%3\"></head><body><p><a href=\"%1\"><span>%2</span>"
                               "</a></p></body></html>")
                    .arg(r.link.toHtmlEscaped(), r.nome.toHtmlEscaped(), QString::number(r.id));
            auto* rotulo = new QLabel(html);
            rotulo->setTextFormat(Qt::RichText);
            rotulo->setOpenExternalLinks(false);
            rotulo->setToolTip(html);
            connect(rotulo, &QLabel::linkActivated, rotulo, [this, url] {
                if (linkAceito(url) && !QDesktopServices::openUrl(url))
                    AvisoAbertura::mostrar(this, AvisoAbertura::RelatorioGerado);
            });
            t->setCellWidget(i, COL_NOME, rotulo);
        } else {
            t->setItem(i, COL_NOME, item(r.nome));
        }
        if (gerenciadora)
            t->setItem(i, COL_CLIENTE, item(conf->getCliente(r.cliente).getClinome(), false));
    }
    if (!gerenciadora)
        t->hideColumn(COL_CLIENTE);
    // Stable sorts, the last one the main key: newest processing date first.
    t->sortItems(COL_NOME, Qt::AscendingOrder);
    t->sortItems(COL_PERIODO, Qt::AscendingOrder);
    if (gerenciadora)
        t->sortItems(COL_CLIENTE, Qt::AscendingOrder);
    t->sortItems(COL_GRUPO, Qt::AscendingOrder);
    t->sortItems(COL_ORDEM, Qt::DescendingOrder);
}

void frmRelatoriosTDgerados::on_twRelatorios_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                                int previousColumn)
{
    Q_UNUSED(previousRow);
    Q_UNUSED(previousColumn);
    if (currentColumn != COL_NOME)
        return;
    QWidget* celula = ui->twRelatorios->cellWidget(currentRow, currentColumn);
    if (!celula)
        return;
    const QVariant texto = celula->property("text");
    if (!texto.isValid())
        return;
    const QString html = texto.toString();
    if (!html.contains(QLatin1String("<meta id_relatorio=")))
        return;
    bool ok = false;
    const uint32_t id = html.split(QLatin1Char('"')).value(1).toUInt(&ok);
    if (ok && id != 0)
        emit logDtDownload(this, id);
}

void frmRelatoriosTDgerados::on_btnFechar_clicked()
{
    reject();
}
