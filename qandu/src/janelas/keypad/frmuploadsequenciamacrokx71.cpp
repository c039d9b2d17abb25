#include "keypad/frmuploadsequenciamacrokx71.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

#include "core/sdebug.h"
#include "keypad/validadormcx.h"
#include "widgets/perguntasimnao.h"

frmUploadSequenciaMacroKx71::EscolhaArquivo frmUploadSequenciaMacroKx71::escolherArquivo =
    [](QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro) {
        return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
    };

frmUploadSequenciaMacroKx71::frmUploadSequenciaMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    limpar();
}

frmUploadSequenciaMacroKx71::~frmUploadSequenciaMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmUploadSequenciaMacroKx71::limpar()
{
    ledtArquivo->clear();
    byteArrayArquivo.clear();
}

void frmUploadSequenciaMacroKx71::show()
{
    limpar();
    QDialog::show();
}

void frmUploadSequenciaMacroKx71::recusar(const QString& texto)
{
    QMessageBox::critical(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmUploadSequenciaMacroKx71::on_tbtnArquivo_clicked()
{
    const QString arquivo = escolherArquivo(this, tr("Escolha o arquivo"), QCoreApplication::applicationDirPath(),
                                            tr("Arquivos de seq. de macros (*.mcx)"));
    if (arquivo.isEmpty())
        return;

    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        recusar(tr("Erro ao ler o arquivos") + QStringLiteral(" [ ") + arquivo + QStringLiteral("]"));
        return;
    }
    // One read, one byte past the limit: a longer file is refused without reading it whole.
    const QByteArray bytes = f.read(TAMANHO_MAXIMO + 1);
    f.close();
    if (bytes.isEmpty()) {
        limpar();
        recusar(tr("O arquivo selecionado é vazio!"));
        return;
    }
    if (bytes.size() > TAMANHO_MAXIMO) {
        limpar();
        recusar(tr("O arquivo selecionado excede o tamanho máximo de ") + QStringLiteral("\"%1\"").arg(TAMANHO_MAXIMO)
                + tr(" bytes!"));
        return;
    }

    const bool mcx = QFileInfo(arquivo).suffix() == QLatin1String("mcx");
    if (mcx) {
        const QJsonObject documento = QJsonDocument::fromJson(bytes).object();
        QString erro;
        if (!validadorMcx().validar(documento, &erro)) {
            recusar(tr("O arquivo contém erros") + QStringLiteral(" [ ") + erro + QStringLiteral(" ]"));
            return;
        }
        if (documento.value(QLatin1String("header")).toObject().value(QLatin1String("version")).toDouble(0) < 2100) {
            recusar(tr("Versão inválida do arquivo MCX, utilize o arquivo .bin"));
            return;
        }
    }

    byteArrayArquivo = bytes;
    if (mcx)
        byteArrayArquivo.append('\0');
    ledtArquivo->setText(arquivo);
}

void frmUploadSequenciaMacroKx71::on_btnOk_clicked()
{
    if (ledtArquivo->text().simplified().isEmpty() || byteArrayArquivo.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um arquivo para enviar a sequência de macro Kx71!"),
                                 QMessageBox::Ok);
        return;
    }
    if (!perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja enviar o arquivo?"), tr("&Sim"), tr("&Não")))
        return;
    emit uploadSequenciaMacroKx71(QList<uint32_t>(), byteArrayArquivo);
    accept();
}
