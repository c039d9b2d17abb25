#ifndef FRMSELECAOLISTWIDGET_H
#define FRMSELECAOLISTWIDGET_H

#include <QDialog>
#include <QList>
#include <QListWidgetItem>
#include <QStringList>
#include <cstdint>

#include "ui_dlgSelecaoListWidget.h"

// Offers named items and returns the ones the operator selects, each with its id.
class frmSelecaoListWidget : public QDialog, private Ui::dlgSelecaoListWidget
{
    Q_OBJECT

public:
    explicit frmSelecaoListWidget(QWidget* parent);
    ~frmSelecaoListWidget() override;

    // ids is read at the indices of nomes.
    void setDados(const QStringList& nomes, const QList<uint32_t>& ids, const QString& titulo);
    // Owned by the list.
    QList<QListWidgetItem*> getItensSelecionados() const;
};

#endif
