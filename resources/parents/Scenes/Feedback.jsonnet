// Feedback: how to write to us.
(import 'info_page.libsonnet')('Noto/envelope', '意见反馈', '意見反饋', [
  ['有想法或遇到问题，欢迎写信告诉我们。', '有想法或遇到問題，歡迎寫信告訴我們。'],
  ['电子邮件：feedback@example.org', '電子郵件：feedback@example.org'],
  ['请写上设备型号和遇到问题的页面，我们会尽快回复。', '請寫上設備型號和遇到問題的頁面，我們會盡快回覆。'],
  ['（示例联系方式 · sample contact details）', '（示例聯繫方式 · sample contact details）'],
])
