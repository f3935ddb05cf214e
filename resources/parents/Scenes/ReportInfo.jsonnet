// Reporting content that should not be in a children's app.
(import 'info_page.libsonnet')('Noto/clipboard', '举报信息', '舉報信息', [
  ['如果发现不适合孩子的内容，请告诉我们。', '如果發現不適合孩子的內容，請告訴我們。'],
  ['举报邮箱：report@example.org', '舉報郵箱：report@example.org'],
  ['我们会在三个工作日内处理并回复。', '我們會在三個工作日內處理並回覆。'],
  ['（示例联系方式 · sample contact details）', '（示例聯繫方式 · sample contact details）'],
])
